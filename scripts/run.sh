#!/usr/bin/env bash
# Sets up, builds, and renders the built-in test signal through the mastering
# edition: prints its meters and writes the result to out.wav.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/setup.sh
scripts/build.sh BUILD
BUILD/bin/krvhost render "BUILD/plugins/KRV quillonHX.aaxplugin" --out out.wav "$@"
