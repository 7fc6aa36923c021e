#pragma once
// The benchmark's one table: every measurement is a row with its target and
// whether it was met, printed together at the end of the run.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string measure;      // what was measured
    std::string value;        // the figure, formatted
    std::string target;       // "" when the figure is for comparison only
    std::optional<bool> met;  // nothing when there is no target
    std::string note;         // what it was compared with, or why it is missing
};

class Figures {
public:
    void add(Figure figure) { rows_.push_back(std::move(figure)); }
    // A measurement that could not be taken, with the reason.
    void missing(const std::string& measure, const std::string& target, const std::string& why);
    // A Markdown table, ready for BENCHMARKS.md.
    void print(std::ostream& out) const;
    bool allMet() const;

private:
    std::vector<Figure> rows_;
};

// Fixed-point text for a number.
std::string format(double value, int decimals);

}  // namespace bench
