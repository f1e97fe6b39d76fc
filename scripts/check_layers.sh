#!/usr/bin/env bash
# Names every include that goes up a layer, or across to a sibling of the
# same layer, as "file:line: ...", and fails if there is one. The layers are
# those of layers.txt at the top of the tree.
#   scripts/check_layers.sh [source tree]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# Every quoted include of the tree's sources, as "file:line:text".
find . \( -path './build*' -o -path './.git' \) -prune -o \
  \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort |
  xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v layers="layers.txt" '
    BEGIN {
      while ((getline line < layers) > 0) {
        if (line !~ /^[0-9]/) continue
        n = split(line, w, /[ \t]+/)
        for (i = 3; i <= n; i++) { layer[w[i]] = w[1]; part[w[i]] = w[2]; paths[++count] = w[i] }
        name[w[1]] = w[2]
      }
    }
    # The layer of the longest path holding the file, or "" when none does;
    # the name of its line goes to found_part.
    function layer_of(file,   i, p, best, len) {
      best = ""; len = 0; found_part = ""
      for (i = 1; i <= count; i++) {
        p = paths[i]
        if ((p ~ /\/$/ && index(file, p) == 1) || file == p)
          if (length(p) > len) { best = layer[p]; found_part = part[p]; len = length(p) }
      }
      return best
    }
    function exists(f) { return (getline dummy < f) >= 0 ? (close(f) || 1) : 0 }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2); lineno = rest; sub(/:.*/, "", lineno)
      target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      own = layer_of(file)
      if (own == "") next
      own_part = found_part
      if (!exists(target)) {
        dir = file; sub(/[^\/]*$/, "", dir)
        if (!exists(dir target)) next
        target = dir target
      }
      theirs = layer_of(target)
      if (theirs != "" && theirs + 0 > own + 0) {
        printf "%s:%s: includes %s, of layer %s (%s), above its own layer %s (%s)\n",
               file, lineno, target, theirs, name[theirs], own, name[own]
        faults++
      } else if (theirs != "" && theirs + 0 == own + 0 && found_part != own_part) {
        printf "%s:%s: includes %s, of %s, beside its own %s in layer %s\n",
               file, lineno, target, found_part, own_part, own
        faults++
      }
    }
    END {
      if (faults) { printf "%d include(s) go up a layer or across (layers.txt)\n", faults; exit 1 }
      print "No include goes up a layer or across to a sibling."
    }'
