# Ratios of the pattern benchmarks from one JSON run: the fastest repetition
# of each benchmark (least disturbed by other load), or with --median the
# median of the repetitions, each peer's time over the engine's, and the
# pathological family's growth.
#   bench_pattern --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
#                 --benchmark_format=json > pattern.json && python3 ratios.py [--median] pattern.json
import json, sys
median = '--median' in sys.argv[1:]
d = json.load(open([a for a in sys.argv[1:] if a != '--median'][0]))
best, counters, failed = {}, {}, set()
for b in d['benchmarks']:
    name = b['run_name']
    if b.get('error_occurred'):
        failed.add(name)
        continue
    if median:
        if b.get('run_type') != 'aggregate' or b.get('aggregate_name') != 'median':
            continue
    elif b.get('run_type') != 'iteration':
        continue
    if b['real_time'] < best.get(name, 1e300):
        best[name] = b['real_time']
        counters[name] = b
peers = ['Pcre2Jit', 'Pcre2', 'Re2', 'StdRegex']
cases = []
for name in best:
    parts = name.split('/')
    if parts[0] == 'Count' and parts[1] == 'Quillbox':
        cases.append(parts[2])
print("Counts over 32,000 characters: engine time in us, then engine / peer (below 1: the engine is faster)")
print("%-20s %9s " % ("case", "engine") + " ".join("%14s" % p for p in peers) + "  matches")
for c in cases:
    ours = best['Count/Quillbox/' + c]
    row = "%-20s %9.1f " % (c, ours / 1000)
    agree = [counters['Count/Quillbox/' + c]['matches']]
    for p in peers:
        key = 'Count/%s/%s' % (p, c)
        if key in best:
            row += "%14s" % ("%.2f (%.1f)" % (ours / best[key], best[key] / 1000))
            agree.append(counters[key]['matches'])
        else:
            row += "%14s" % "-"
    print(row + "  " + ("%d" % agree[0] if len(set(agree)) == 1 else "DIFFER " + str(agree)))
print()
print("Pathological: k closures a* then b on n characters; time in us (PCRE2: * = gave up at its match limit)")
engines = ['Quillbox'] + [p for p in peers if any(n.startswith('Pathological/%s/' % p) for n in best)]
rows = sorted({n.split('/', 2)[2] for n in best if n.startswith('Pathological/Quillbox/')},
              key=lambda a: [int(x.split(':')[1]) for x in a.split('/')][::-1])
print("%-22s" % "arguments" + "".join("%14s" % e for e in engines))
for a in rows:
    row = "%-22s" % a
    for e in engines:
        key = 'Pathological/%s/%s' % (e, a)
        if key in best:
            mark = '*' if counters[key].get('match_limit_hit') else ''
            row += "%14s" % ("%.1f%s" % (best[key], mark))  # microseconds
        else:
            row += "%14s" % "-"
    print(row)
