#!/usr/bin/env bash
# Fuzzes one reader of outside data with libFuzzer, under the sanitizers:
#
#   scripts/fuzz.sh TARGET [SECONDS]
#
# TARGET is a folder of tests/fuzz/corpus. What breaks it is left in build/sanitize/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?"name one of: $(ls tests/fuzz/corpus | xargs)"}
out=build/sanitize/fuzz

# Clang compiles the readers alone, so that their coverage guides the search. All the rest comes
# from the sanitize preset's build.
readers=(
    src/engine/platform/game_finder.cpp
    src/engine/platform/settings.cpp
    src/engine/ui/utf8.cpp
    src/leaderboard_service/endpoints.cpp
    src/modes/legend_layout.cpp
    src/online/client/lists.cpp
    src/online/wifi/protocol.cpp
    src/shared/text.cpp
)

build() {
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize --target fuzz_tests
    for source in "${readers[@]}"; do
        ccache clang++ -std=c++20 -O1 -g1 -w -Isrc -D_GLIBCXX_ASSERTIONS -fno-sanitize-recover=all \
            -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function,vptr \
            -c "$source" -o "$out/$(basename "$source" .cpp).o"
    done
    # The link command of fuzz_tests, with these objects and libFuzzer's main() ahead of the rest.
    local link fuzzer
    fuzzer=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
    link=$(ninja -C build/sanitize -t commands -s bin/fuzz_tests)
    (cd build/sanitize && eval "${link/-o bin\/fuzz_tests/-o fuzz/$target-fuzzer fuzz/*.o $fuzzer}")
}

mkdir -p "$out/$target"
(flock 9 && build) 9>"$out/lock"
SNOOKER_TARGET=$target exec "$out/$target-fuzzer" -max_total_time="${2:-180}" -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$out/$target-" "$out/$target" "tests/fuzz/corpus/$target"
