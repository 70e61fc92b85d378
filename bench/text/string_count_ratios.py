# Ratios of the QBSTRINGCOUNT benchmark from one JSON run: the fastest
# repetition of each benchmark, the export over the std::string_view loop,
# and ignoring case over keeping it.
#   bench_string_count --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
#                      --benchmark_format=json > count.json && python3 string_count_ratios.py count.json
import json, sys
d = json.load(open(sys.argv[1]))
best, matches = {}, {}
for b in d['benchmarks']:
    if b.get('run_type') != 'iteration':
        continue
    name = b['run_name']
    if b['real_time'] < best.get(name, 1e300):
        best[name] = b['real_time']
        matches[name] = int(b.get('matches', -1))
cases = [n.split('/')[2] for n in best if n.startswith('Count/StdFind/')]
print("%-12s %10s %10s %10s %12s %12s  matches" % ("case", "export ns", "ignoring", "std ns", "export/std", "ignoring/cs"))
for c in cases:
    e, i, s = (best['Count/%s/%s' % (k, c)] for k in ('Export', 'ExportIgnoringCase', 'StdFind'))
    m = {matches['Count/%s/%s' % (k, c)] for k in ('Export', 'ExportIgnoringCase', 'StdFind')}
    print("%-12s %10.0f %10.0f %10.0f %12.2f %12.2f  %s" % (c, e, i, s, e / s, i / e, m.pop() if len(m) == 1 else "DIFFER"))
