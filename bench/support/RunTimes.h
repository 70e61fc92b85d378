// A console reporter that also keeps each benchmark's times, so that a
// benchmark program can print the ratios of the peers it ran side by side.
// Runs are named as the console shows them: the function, then "/" and the
// arguments when there are any.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench_support {

class RunTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = name_of(run);
            const double time = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_median[name] = time;
            } else if (run.run_type == Run::RT_Iteration) {
                m_last[name] = time;
                double& best = m_best[name];
                if (best == 0 || time < best)
                    best = time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time per iteration of the last repetition; 0 when the run is unknown.
    double last(const std::string& name) const { return find(m_last, name); }
    // The fastest repetition.
    double best(const std::string& name) const { return find(m_best, name); }
    // The median of the repetitions when there were several, else the last.
    double median(const std::string& name) const
    {
        const double median = find(m_median, name);
        return median > 0 ? median : last(name);
    }

private:
    static std::string name_of(const Run& run)
    {
        const auto& id = run.run_name;
        return id.args.empty() ? id.function_name : id.function_name + "/" + id.args;
    }
    static double find(const std::map<std::string, double>& times, const std::string& name)
    {
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_last, m_best, m_median;
};

} // namespace bench_support
