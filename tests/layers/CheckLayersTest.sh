#!/usr/bin/env bash
# scripts/check-layers on a small tree that breaks its rules in every way an include can be written, and keeps them
# in ways that only look like includes: it must name exactly the lines that follow a "fault" mark.
#
#     CheckLayersTest.sh CHECK-LAYERS
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir low high side

cat >CMakeLists.txt <<'END'
tessaline_library(low)
target_link_libraries(low PRIVATE PkgConfig::SDL)  # tessaline_library(side high)
tessaline_library(high low)
tessaline_library(side low)
END

cat >low/Low.h <<'END'
#pragma once
// fault
#include <SDL.h>
END
cat >low/Low.cpp <<'END'
#include "low/Low.h"
#include <SDL.h>
#include <curl/curl.h> // fault: below
// fault
#include "high/High.h"
END
cat >side/Side.h <<'END'
#pragma once
END

cat >high/High.h <<'END'
#pragma once
#include "low/Low.h"
#include <low/Low.h>
  #  include "high/High.h"
%:include <vector>
#include <nlohmann/json.hpp>
#include "SDL.h"  // fault: above
// #include "side/Side.h"
/* #include "side/Side.h" */
/*
#include "side/Side.h"
*/
// A comment that a splice carries on \
#include "side/Side.h"
const char* text = "#include \"side/Side.h\"";
const char* raw = R"x(
#include "side/Side.h"
)x";
const int count = 1'000; /*
#include "side/Side.h"
*/
const char quote = '"'; /*
#include "side/Side.h"
*/
END

cat >high/High.cpp <<'END'
// fault
#include "side/Side.h"
// fault
  #  include "side/Side.h"
// fault
#	include	"side/Side.h"
// fault
#/* a comment */include "side/Side.h"
// fault
%:include "side/Side.h"
// fault
#include <side/Side.h>
// fault
# include <side/Side.h>
// fault
#include_next <side/Side.h>
// fault
#import "side/Side.h"
// fault
#\
include "side/Side.h"
// fault
#include /* a comment over
two lines */ "side/Side.h"
// fault
#include "low/../side/Side.h"
// fault
#include SIDE_HEADER
// fault
#include "Side.h"
// fault
#include <SDL.h>
END

# Each fault mark names the line after it, and a mark that ends a line with a directive names that line.
expected=$(
    grep -rn --include='*.h' --include='*.cpp' 'fault' . | sed 's|^\./||' | while IFS=: read -r file line text; do
        if [[ $text == '// fault' ]]; then echo "$file:$((line + 1))"; else echo "$file:$line"; fi
    done | sort
)
status=0
output=$("$check" "$tree" 2>&1) || status=$?
found=$(grep -oE '^[a-z]+/[A-Za-z]+\.(h|cpp):[0-9]+' <<<"$output" | sort -u)
if ((status != 1)) || [[ $found != "$expected" ]]; then
    echo "check-layers exited with $status and said:"
    echo "$output"
    echo "Lines it should have named and did not, then lines it named that keep the rules:"
    comm -23 <(echo "$expected") <(echo "$found")
    echo --
    comm -13 <(echo "$expected") <(echo "$found")
    exit 1
fi
