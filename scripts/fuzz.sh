#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) and runs each for a number of seconds:
#   scripts/fuzz.sh              every target for 60 seconds
#   scripts/fuzz.sh 600          every target for ten minutes
#   scripts/fuzz.sh 30 fuzz_csv  one target for 30 seconds
# Each run starts from the seeds in fuzz/sementes/<target> and the inputs kept in build/fuzz/corpus/<target>
# from earlier runs; an input that fails is saved as build/fuzz/falhas/<target>-crash-… and the script stops.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

segundos="${1:-60}"
shift || true
alvos=("$@")
# Every target is a fuzz/fuzz_*.cpp, as fuzz/CMakeLists.txt lists them.
[ ${#alvos[@]} -gt 0 ] || mapfile -t alvos < <(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "${QUELVARA_TAREFAS:-$(nproc)}" --target "${alvos[@]}"

mkdir -p build/fuzz/falhas
for alvo in "${alvos[@]}"; do
    mkdir -p "build/fuzz/corpus/$alvo"
    registo="build/fuzz/$alvo.log"
    if ! "build/fuzz/fuzz/$alvo" -max_total_time="$segundos" -print_final_stats=1 -artifact_prefix="build/fuzz/falhas/$alvo-" \
        "build/fuzz/corpus/$alvo" "fuzz/sementes/$alvo" >"$registo" 2>&1; then
        tail -n 40 "$registo"
        echo "$alvo falhou; a entrada está em build/fuzz/falhas/" >&2
        exit 1
    fi
    echo "$alvo: $(sed -n 's/^stat::number_of_executed_units: *//p' "$registo") execuções em $segundos s"
done
