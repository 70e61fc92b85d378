# Start-up figures from one JSON run: the median repetition of each process,
# the call over /bin/true, and what the entry dialog adds to the call.
#   bench_cli --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
#             --benchmark_format=json > start.json && python3 ratios.py start.json
import json, statistics, sys
d = json.load(open(sys.argv[1]))
runs = {}
for b in d['benchmarks']:
    if b.get('run_type') != 'iteration' or b.get('error_occurred'):
        continue
    name = b['run_name'].split('/')[0]
    runs.setdefault(name, []).append(b['real_time'])  # milliseconds
median = {name: statistics.median(times) for name, times in runs.items()}
for name in ['BM_True', 'BM_CallDebug', 'BM_CallFloor', 'BM_EntryDialogPressingEnter']:
    if name in median:
        print("%-30s %7.2f ms (median of %d)" % (name, median[name], len(runs[name])))
true, call, entry = median.get('BM_True'), median.get('BM_CallDebug'), median.get('BM_EntryDialogPressingEnter')
if true and call:
    print("call QBDEBUG 5 / /bin/true:    %.2f" % (call / true))
if call and entry:
    print("entry pressing Enter - call:   %.2f ms" % (entry - call))
