#!/usr/bin/env bash
# Makes the demo home directory build/demo-home from what the build made.
set -euo pipefail
cd "$(dirname "$0")/.."
home=build/demo-home
mkdir -p "$home/DATABASE"
cp build/bin/MIRVAK.OVR "$home/"
cp build/bin/DATABASE/MIRVAK.DXC "$home/DATABASE/" 2>/dev/null || true
for f in build/bin/*.HLP; do [ -e "$f" ] && cp "$f" "$home/"; done
# A demo station (test defaults and set-up), never over what the user changed.
for f in data/demo/*; do [ -e "$home/$(basename "$f")" ] || cp "$f" "$home/"; done
echo "$home"
