/*
 * Flattens the Japanese columns of the key table into help lines, in table order.
 */
#include "HelpText.h"

namespace form {

std::vector<std::string> helpLines()
{
    std::vector<std::string> lines;
    for (const KeyHelp& row : kKeyHelp) {
        const std::string where = row.where;
        lines.push_back((where.empty() ? std::string() : where + "\u3000") + row.keys + "\u3000" + row.action);
        // Matched by address, so the two Tab rows must stay first.
        if (&row == &kKeyHelp[1])
            lines.emplace_back(kTabOrder);
    }
    return lines;
}

} // namespace form
