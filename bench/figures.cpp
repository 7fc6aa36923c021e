/*
 * Keeps the benchmark rows in the order they were added and prints them as one Markdown table. A
 * row without a target gets a blank verdict, and allMet fails on any row whose target was missed.
 */
#include "bench/figures.h"

#include <cstdio>

namespace bench {

void Figures::missing(const std::string& measure, const std::string& target,
                      const std::string& why) {
    add({measure, "n/a", target, false, why});
}

void Figures::print(std::ostream& out) const {
    out << "| measure | value | target | met | note |\n";
    out << "|---|---|---|---|---|\n";
    for (const Figure& f : rows_) {
        // Rows from missing() carry met = false, so they print NO and make allMet false.
        const char* verdict = !f.met ? "" : (*f.met ? "yes" : "NO");
        out << "| " << f.measure << " | " << f.value << " | " << f.target << " | " << verdict
            << " | " << f.note << " |\n";
    }
}

bool Figures::allMet() const {
    for (const Figure& f : rows_) {
        if (f.met && !*f.met) return false;
    }
    return true;
}

std::string format(double value, int decimals) {
    char text[64];
    // Rounds to `decimals` places: format(4.194304, 1) is "4.2".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace bench
