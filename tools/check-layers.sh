#!/usr/bin/env bash
# Fails when a file under src/ includes from a folder later in the layer order
# than its own, or when a Qt header appears outside ui/qt. Prints file:line.
set -uo pipefail
cd "$(dirname "$0")/../src"
order=(core records platform barcode print shop data members films rental returns stock reservations
       lists takings shell ui/script ui/qt demo)
rank() {
  local i
  for i in "${!order[@]}"; do
    if [[ $1 == "${order[$i]}" ]]; then echo "$i"; return; fi
  done
  echo -1
}
folder() {
  case $1 in
    ui/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    *) echo "${1%%/*}" ;;
  esac
}
status=0
while IFS= read -r file; do
  own=$(folder "$file")
  ownRank=$(rank "$own")
  if ((ownRank < 0)); then
    echo "$file: folder $own is not in the layer order"; status=1; continue
  fi
  while IFS=: read -r line include; do
    target=$(folder "$include")
    targetRank=$(rank "$target")
    if ((targetRank < 0 || targetRank > ownRank)); then
      echo "src/$file:$line: includes \"$include\", which $own may not use"; status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
  if [[ $own != ui/qt ]] && grep -qnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" | sed "s|^|src/$file:|;s|\$| (Qt outside ui/qt)|"
    status=1
  fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
((status == 0)) && echo "layers: every include follows the order"
exit $status
