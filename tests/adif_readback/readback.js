// Reads an ADIF file with adif-parser-ts and prints, per record, the fields a
// logbook needs to match a QSO: call, date, time, band and grid. The header's
// ADIF version comes first.
"use strict";
const fs = require("fs");
const { AdifParser } = require("adif-parser-ts");

const parsed = AdifParser.parseAdi(fs.readFileSync(process.argv[2], "latin1"));
console.log(`ADIF ${parsed.header.adif_ver} from ${parsed.header.programid}`);
for (const r of parsed.records) {
  console.log([r.call, r.qso_date, r.time_on, r.band, r.gridsquare ?? "-"].join(" "));
}
