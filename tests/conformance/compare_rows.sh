#!/bin/sh
# Sets what a front end shows beside what the layout table gives, or what
# it told screen readers beside what the kit says: every row of EXPECTED
# must be in ACTUAL as it is, and ACTUAL may have no row that EXPECTED has
# not. Rows are "SUBJECT FIELD VALUE..." (expected_rows.h); a
# FIELD named after the files has no meaning on this front end and is left out.
# Usage: compare_rows.sh EXPECTED ACTUAL [FIELD...]
# Status 0 when they agree, else 1, each difference on a line of its own.
set -eu
expected=$1 actual=$2
shift 2
LC_ALL=C awk -v leave_out="$*" '
  BEGIN { n = split(leave_out, f, " "); for (i = 1; i <= n; ++i) skip[f[i]] = 1 }
  function key(line) { split(line, w, " "); return w[1] " " w[2] }
  FNR == NR { if (!($2 in skip)) { want[key($0)] = $0; order[++rows] = key($0) } next }
  {
    k = key($0)
    if ($2 in skip) next
    if (k in seen) { print "twice: " $0; bad = 1 }
    seen[k] = 1
    if (!(k in want)) { print "not expected: " $0; bad = 1 }
    else if (want[k] != $0) { print "expected: " want[k]; print "     got: " $0; bad = 1 }
  }
  END {
    for (i = 1; i <= rows; ++i) if (!(order[i] in seen)) { print "missing: " want[order[i]]; bad = 1 }
    if (!bad) print rows " rows as expected"
    exit bad
  }' "$expected" "$actual"
