# Ratios of the text benchmarks from one JSON run: the fastest repetition of
# each benchmark (least disturbed by other load), or with --median the median
# of the repetitions, then the pairs.
#   bench_text --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
#              --benchmark_format=json > text.json && python3 ratios.py [--median] text.json
import json, sys
median = '--median' in sys.argv[1:]
d = json.load(open([a for a in sys.argv[1:] if a != '--median'][0]))
best = {}
for b in d['benchmarks']:
    if median:
        if b.get('run_type') != 'aggregate' or b.get('aggregate_name') != 'median':
            continue
    elif b.get('run_type') != 'iteration':
        continue
    best[b['run_name']] = min(best.get(b['run_name'], 1e30), b['real_time'])
def r(a, b): return best[a] / best[b]
print("copy TextString 32000 / copy TextString empty: %.2f  (%.0f ns vs %.0f ns; std::string 32000: %.0f ns)" % (
    r('BM_CopyTextString32000', 'BM_CopyTextStringEmpty'), best['BM_CopyTextString32000'], best['BM_CopyTextStringEmpty'], best['BM_CopyStdString32000']))
args = ['kind:0/n:1', 'kind:0/n:3', 'kind:0/n:8', 'kind:1/n:3', 'kind:1/n:8']
for op in ['Find', 'Count', 'ReplaceAll']:
    for a in args:
        t, s = best[f'BM_{op}TextString/{a}'], best[f'BM_{op}StdString/{a}']
        print(f"{op:10s} {a}: TextString {t:7.0f} ns  std::string {s:7.0f} ns  ratio {t/s:.2f}")
for a in args:
    c, s = best[f'BM_FindTextStringCaseInsensitive/{a}'], best[f'BM_FindTextString/{a}']
    f = best[f'BM_FindStdString/{a}']
    print(f"find case-insensitive / case-sensitive {a}: {c:7.0f} / {s:7.0f} ns = {c/s:.2f}"
          f"   / std::string::find {f:7.0f} ns = {c/f:.2f}")
