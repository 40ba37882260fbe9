/*
 * Decodes the text one character at a time under a locale set for the calling thread, changes its
 * case and encodes it again.
 */
#include "shared/upper_case.hpp"

#include <climits>
#include <clocale>
#include <cwchar>
#include <cwctype>

namespace snooker {

std::string upperCase(std::string_view text) {
    // Where this locale is missing, the thread keeps its own and only ASCII changes.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(utf8);

    std::string result;
    while (!text.empty()) {
        std::mbstate_t state{};
        wchar_t letter = 0;
        std::size_t length = std::mbrtowc(&letter, text.data(), text.size(), &state);
        // Invalid and truncated sequences return huge lengths, and a null character returns 0;
        // either way one byte is copied and decoding resumes at the next.
        if (length == 0 || length > text.size()) {
            length = 1;
            result += text.front();
        } else {
            char bytes[MB_LEN_MAX];
            result.append(bytes, std::wcrtomb(bytes, std::towupper(letter), &state));
        }
        text.remove_prefix(length);
    }
    // The caller's thread must get its own locale back.
    uselocale(before);
    return result;
}

}  // namespace snooker
