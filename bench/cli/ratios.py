# Start-up figures from one JSON run: the median repetition of each process,
# the call over /bin/true, and what the entry dialog adds to the call; for
# the baseline build too when the run had one (QUILLBOX_BASELINE_COMMAND).
#   bench_cli --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
#             --benchmark_format=json > start.json && python3 ratios.py start.json
import json, statistics, sys
d = json.load(open(sys.argv[1]))
runs = {}
for b in d['benchmarks']:
    if b.get('run_type') != 'iteration' or b.get('error_occurred'):
        continue
    name = b['run_name'].replace('/real_time', '').split('/repeats')[0]
    runs.setdefault(name, []).append(b['real_time'])  # milliseconds
median = {name: statistics.median(times) for name, times in runs.items()}
true = median.get('BM_True')
if true:
    print("%-40s %7.2f ms (median of %d)" % ('BM_True', true, len(runs['BM_True'])))
for suffix, label in [('/baseline', 'baseline'), ('', 'this build')]:
    names = [n + suffix for n in ['BM_CallDebug', 'BM_CallFloor', 'BM_EntryDialogPressingEnter']]
    if not any(n in median for n in names):
        continue
    print(label + ':')
    for name in names:
        if name in median:
            print("  %-38s %7.2f ms (median of %d)" % (name, median[name], len(runs[name])))
    call, entry = median.get(names[0]), median.get(names[2])
    if true and call:
        print("  call QBDEBUG 5 / /bin/true:    %.2f" % (call / true))
    if call and entry:
        print("  entry pressing Enter - call:   %.2f ms" % (entry - call))
