// Each target reads its corpus, and mutations of it. SNOOKER_MUTATIONS sets how many, and
// SNOOKER_SEED their seed.
#include "engine/core/random.hpp"
#include "engine/platform/files.hpp"
#include "fuzz/targets.hpp"
#include "support/soak_size.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace snooker::fuzz {

// GoogleTest finds this by the namespace of Target, so it must stay outside the unnamed one.
// PrintToStringParamName uses it too, which makes the name of the target the end of the test's
// name.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using engine::RandomStream;
using test::soakSize;

std::vector<std::string> corpusOf(const Target& target) {
    const std::filesystem::directory_iterator folder(std::filesystem::path(SNOOKER_CORPUS) /
                                                     target.name);
    std::vector<std::string> inputs;
    // The order of a directory iterator is unspecified. The set sorts the entries by path, so a
    // seed picks the same inputs again.
    for (const auto& file : std::set(begin(folder), end(folder))) {
        inputs.push_back(engine::readFile(file.path()).value());
    }
    return inputs;
}

void mutate(std::string& input, RandomStream& random) {
    static const std::string kWords[] = {
        "0",   "-",       "2147483647", "99999999999", "1e39",         "nan",
        ".5",  "null",    "\\n",        "%00",         "%FF",          "'",
        "<b>", "\\ud800", "\xC3",       "\xFF\x7F",    "\xE2\x80\xAE", std::string(300, 'W')};
    // The place may equal the size, the last position that replace, insert and erase accept; one
    // beyond it would throw. Replacing at the end appends: "abc" at 3 becomes four bytes long.
    const auto anyPlace = [&] { return random.integer(0, static_cast<int>(input.size())); };
    const int at = anyPlace();
    switch (random.integer(0, 4)) {
        case 0: input.replace(at, 1, 1, static_cast<char>(random.integer(0, 255))); break;
        case 1: input.replace(at, 1, random.pick(kWords)); break;
        case 2: input.insert(at, random.pick(kWords)); break;
        case 3: input.erase(at, random.integer(1, 8)); break;
        // substr makes a copy, up to 40 bytes, so the string can be inserted into itself.
        default: input.insert(at, input.substr(anyPlace(), 40));
    }
}

struct Reader : testing::TestWithParam<Target> {
    static void expectToTake(const std::string& input) {
        EXPECT_NO_THROW(GetParam().run(input)) << testing::PrintToString(input);
    }
};

TEST_P(Reader, KeepsItsPromisesOnAnyInput) {
    const std::vector<std::string> corpus = corpusOf(GetParam());
    ASSERT_FALSE(corpus.empty());
    for (const std::string& input : corpus) expectToTake(input);

    RandomStream random(soakSize("SNOOKER_SEED", 1));
    const int mutations = soakSize("SNOOKER_MUTATIONS", GetParam().usualMutations);
    // Stops at the first input that fails, so the report isn't buried under later ones.
    for (int i = 0; i < mutations && !HasFailure(); ++i) {
        // Each round starts again from a corpus entry, so an input is at most three changes away
        // from a real one.
        std::string input = random.pick(corpus);
        for (int changes = random.integer(1, 3); changes > 0; --changes) mutate(input, random);
        expectToTake(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reader, testing::ValuesIn(kTargets),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace snooker::fuzz
