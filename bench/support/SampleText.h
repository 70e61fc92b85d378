// The one 32,000-character mixed text the pattern and literal-search
// benchmarks count in, so that their figures compare.
#pragma once

#include <iterator>
#include <random>
#include <string>

namespace bench_support {

constexpr int kTextLength = 32000;

// Lines of words, numbers, signed decimals, file names and tagged values,
// about 70 characters each.
inline const std::string& sample_text()
{
    static const std::string text = [] {
        const char* words[] = {"alpha", "bravo", "delta", "echo", "lima", "bd", "x12", "node_7", "file.tar.gz",
                               "-3.25", "42", "x@9@", "name.txt", "board", "bid", "(a|b)", "k=v;", "Quill"};
        std::mt19937 rng(1991u);
        std::uniform_int_distribution<int> pick(0, int(std::size(words)) - 1);
        std::string out;
        int line = 0;
        while (int(out.size()) < kTextLength) {
            std::string word = words[pick(rng)];
            out += word;
            line += int(word.size()) + 1;
            if (line > 70) {
                out += '\n';
                line = 0;
            } else {
                out += ' ';
            }
        }
        out.resize(kTextLength);
        return out;
    }();
    return text;
}

} // namespace bench_support
