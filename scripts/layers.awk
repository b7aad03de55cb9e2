# Fails for an include that goes against the layers of docs/architecture.md. Takes source files by their paths from the
# root of the repository.

# A layer may include its own files and those of lower ranks, within the limits below.
function layer(path) {
    if (path ~ /^base\//) return 1
    if (path ~ /^framework\/core\//) return 2
    if (path ~ /^framework\/host\//) return 6
    if (path ~ /^framework\/resource\/host\//) return 7
    if (path ~ /^framework\/presentation\/host\//) return 8
    if (path ~ /^framework\/resource\//) return 3
    if (path ~ /^framework\/presentation\//) return 4
    if (path ~ /^engine\//) return 5
    if (path ~ /^app\/shell\/services\//) return 9
    if (path ~ /^tools\/upload\//) return 9 # the drum's poster goes through it too
    if (path ~ /^app\/ui\//) return 10
    if (path ~ /^app\/shell\/procedures\//) return 11
    if (path ~ /^app\/(drum|battle)\//) return 12
    if (path ~ /^tools\//) return 13
    if (path ~ /^app\//) return 14
    return 15 # tests and benchmarks
}

function refuse(reason) {
    printf "%s:%d: %s: %s\n", FILENAME, FNR, reason, $2
    failed = 1
}

/^#include "/ {
    target = substr($2, 2, length($2) - 2)
    from = layer(FILENAME)
    if (target !~ /\//) next # generated at build time
    if (layer(target) > from) refuse("includes a higher layer")
    if (from == 5 && target ~ /^framework\//) refuse("the engine knows nothing of the framework")
    if (from == 12 && layer(target) == 12 && substr(target, 1, 8) != substr(FILENAME, 1, 8))
        refuse("the experiences know nothing of each other")
}

# Headers of other libraries stay in the sources that wrap them.
/^#include <.*[\/.].*>/ {
    from = layer(FILENAME)
    if (from >= 2 && from <= 4 && $2 !~ /^<(arm_|.*intrin)/) refuse("the portable framework uses only the standard library")
    if (from >= 6 && from <= 12 && FILENAME ~ /\.h$/ && $2 !~ /^<glm\//) refuse("another library's header in one of ours")
}

END { exit failed }
