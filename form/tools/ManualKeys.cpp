// novelion-manual-keys: prints the manual pages' list of keys as man(7)
// roff, in Japanese (ja) or English (en), from the same table that F1's help
// is built from, so that the manuals cannot drift from the help. Run at build
// time only; never installed.
//
//   novelion-manual-keys ja|en
//
// One tagged paragraph a row, in the table's order: the place (where there
// is one) and the keys as the tag, the action as the body; the order Tab goes
// round follows the Tab rows, as it does in the help.

#include "HelpText.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using form::KeyHelp;

// Text from the table as roff: a backslash would start an escape and a
// leading dot or quote a request, so both are made plain.
std::string roff(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\')
            out += "\\e";
        else
            out += *p;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

struct Language {
    const char* name;
    const char* KeyHelp::*where;
    const char* KeyHelp::*keys;
    const char* KeyHelp::*action;
    const char* tabOrder;
    const char* whereSeparator; // between the place and the keys in a tag
};

constexpr Language kLanguages[] = {
    {"ja", &KeyHelp::where, &KeyHelp::keys, &KeyHelp::action, form::kTabOrder, "\u3000"},
    {"en", &KeyHelp::whereEn, &KeyHelp::keysEn, &KeyHelp::actionEn, form::kTabOrderEn, ": "},
};

} // namespace

int main(int argc, char** argv)
{
    using form::kKeyHelp;
    const Language* language = nullptr;
    for (const Language& candidate : kLanguages)
        if (argc == 2 && std::strcmp(argv[1], candidate.name) == 0)
            language = &candidate;
    if (!language) {
        std::fprintf(stderr, "usage: novelion-manual-keys ja|en\n");
        return 2;
    }
    for (const KeyHelp& row : kKeyHelp) {
        std::string tag;
        if (*(row.*language->where))
            tag = "\\fI" + roff(row.*language->where) + "\\fR" + language->whereSeparator;
        tag += "\\fB" + roff(row.*language->keys) + "\\fR";
        std::printf(".TP\n%s\n%s\n", tag.c_str(), roff(row.*language->action).c_str());
        if (&row == &kKeyHelp[1])
            std::printf(".IP\n%s\n", roff(language->tabOrder).c_str());
    }
    return 0;
}
