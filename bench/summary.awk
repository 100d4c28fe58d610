# Summarises the numbers read, the first field of each line, in one line:
#
#   median 3.21 ms, IQR 3.10 to 3.35, range 2.90 to 3.80 (15)
#
# IQR is the interquartile range, from the first to the third quartile, each
# interpolated linearly between the two nearest ranks; range is the least and
# the greatest value; the count ends the line.  Options (awk -v): `unit`
# follows the median, `decimals` (default 2) sets the decimals.
{ v[++n] = $1 + 0 }

# The value at fraction p of the sorted values, between ranks.
function quantile(p,    r, i) {
  r = 1 + (n - 1) * p
  i = int(r)
  return i < n ? v[i] + (r - i) * (v[i + 1] - v[i]) : v[n]
}

END {
  if (n == 0) exit 1
  for (i = 2; i <= n; i++) {  # insertion sort: a few hundred values at most
    x = v[i]
    for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]
    v[j + 1] = x
  }
  d = decimals == "" ? 2 : decimals
  f = "%." d "f"
  printf "median " f "%s, IQR " f " to " f ", range " f " to " f " (%d)\n",
    quantile(0.5), unit == "" ? "" : " " unit, quantile(0.25), quantile(0.75), v[1], v[n], n
}
