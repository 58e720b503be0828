#!/usr/bin/env bash
# Fails when a source file includes a layer above its own, or when code outside
# platform/ includes an operating-system header. The layers, lowest first:
#   platform <- text <- screen <- core <- logger <- setup, tools
# setup/ and tools/ sit side by side and include neither each other.
# Argument: the source tree (default: this repository). Prints every violation.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

rank() {
  case $1 in
    platform) echo 0 ;; text) echo 1 ;; screen) echo 2 ;; core) echo 3 ;;
    logger) echo 4 ;; setup | tools) echo 5 ;; *) echo -1 ;;
  esac
}

# Headers of the operating system and of the libraries only platform/ wraps.
os_headers='^(unistd|fcntl|termios|curses|ncurses|ncursesw/.*|term|dirent|dlfcn|signal|poll|pwd|grp|spawn|pthread|netdb|syslog|sys/.*|linux/.*|asm/.*|netinet/.*|arpa/.*|alsa/.*|sndfile)\.h$'

status=0
while IFS= read -r file; do
  folder=${file%%/*}
  own=$(rank "$folder")
  [ "$own" -lt 0 ] && continue
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
      target=${BASH_REMATCH[1]}
      theirs=$(rank "$target")
      if [ "$theirs" -gt "$own" ] || { [ "$theirs" -eq 5 ] && [ "$target" != "$folder" ]; }; then
        echo "$file:$line: $folder/ includes $target/, which is not below it"
        status=1
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [ "$folder" != platform ] && [[ $header =~ $os_headers ]]; then
        echo "$file:$line: $folder/ includes the system header <$header>; only platform/ may"
        status=1
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find platform text screen core logger setup tools -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
exit $status
