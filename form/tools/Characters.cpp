// novelion-characters: prints every character the window can draw, each
// once, in code point order, as one line of UTF-8 with no separator (the
// line's end lets a cross build's emulator, node, write it out). A build whose
// platform has no fonts of its own (the web page) carries a font cut down to
// these, so the list is read from the same tables the window is built
// from: a new caption, message or line of help brings its characters with
// it. Run at build time only; never installed.
//
// Besides the tables' texts: what a player can type into the text boxes,
// every printable ASCII character (the digits, colon, blank and minus sign
// of the game's own numbers and times among them) and, as a Japanese input
// method types them, their full-width forms and the ideographic space.
// With --texts, the tables' texts' characters alone: what the window draws
// whatever the player types.

#include "FormLayout.h"
#include "HelpText.h"
#include "PuzzleGame.h"

#include <cstdio>
#include <set>
#include <string_view>

namespace {

// The code points of a UTF-8 text, which the tables' texts are. A byte that
// starts no well-formed sequence fails the build rather than be skipped, so
// that no character can go missing unseen.
bool addCodePoints(std::string_view text, std::set<char32_t>& into)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 0x2)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        into.insert(c);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

void putUtf8(char32_t c)
{
    if (c < 0x80) {
        std::putchar(static_cast<int>(c));
    } else if (c < 0x800) {
        std::putchar(static_cast<int>(0xC0 | (c >> 6)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        std::putchar(static_cast<int>(0xE0 | (c >> 12)));
        std::putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    } else {
        std::putchar(static_cast<int>(0xF0 | (c >> 18)));
        std::putchar(static_cast<int>(0x80 | ((c >> 12) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace form;
    const bool textsOnly = argc == 2 && std::string_view(argv[1]) == "--texts";
    if (argc > 1 && !textsOnly) {
        std::fputs("usage: novelion-characters [--texts]\n", stderr);
        return 2;
    }
    std::set<char32_t> characters;
    if (!textsOnly) {
        for (char32_t c = 0x20; c < 0x7F; ++c)
            characters.insert(c);
        for (char32_t c = 0xFF01; c < 0xFF5F; ++c)
            characters.insert(c);
        characters.insert(U'\u3000');
    }

    bool ok = addCodePoints(kCaption, characters);
    for (const ButtonRow& button : kButtons)
        ok = addCodePoints(button.caption, characters) && ok;
    for (const LabelRow& label : kLabels)
        ok = addCodePoints(label.caption, characters) && ok;
    using game::PuzzleGame;
    for (const char* message :
         {PuzzleGame::kRuleMessage, PuzzleGame::kFailedMessage, PuzzleGame::kSolvedPrefix, PuzzleGame::kSolvedSuffix})
        ok = addCodePoints(message, characters) && ok;
    for (const KeyHelp& row : kKeyHelp)
        for (const char* text : {row.where, row.keys, row.action})
            ok = addCodePoints(text, characters) && ok;
    for (const char* text : {kTabOrder, kHelpTitle, kHelpClose})
        ok = addCodePoints(text, characters) && ok;
    if (!ok) {
        std::fputs("novelion-characters: a text of the tables is not UTF-8\n", stderr);
        return 1;
    }
    for (const char32_t c : characters)
        putUtf8(c);
    std::putchar('\n');
    return std::fflush(stdout) == 0 ? 0 : 1;
}
