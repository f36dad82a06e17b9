#!/usr/bin/env bash
# Installs what is missing, builds the tutorial with its slides and translations (not the tests
# nor the exporter), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh folvane-tutorial folvane-slide-files
exec build/app/folvane-tutorial
