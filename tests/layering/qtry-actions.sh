#!/bin/sh
# QTRY_VERIFY, QTRY_COMPARE and their _WITH_TIMEOUT forms evaluate their arguments several
# times (four when the first try already holds), so an action written inside one happens several
# times: four clicks instead of one. This check lists every QTRY_ argument that acts.
#
#   qtry-actions.sh PATH...       scans the .cpp and .h files below each folder, and each file
#                                 named; exit 1 listing file:line of each acting argument
#   qtry-actions.sh --sample FILE checks the scan itself: it must list FILE on exactly the lines
#                                 that end in the comment "// acts"
#
# It fails as well when a folder is missing, when there is no file to read, or when the files
# hold no QTRY_ at all, so that a scan of nothing never passes.
#
# The scan: a QTRY_ call runs from "QTRY_...(" to its matching ")", over as many lines as it
# takes; string and character literals and // comments are blanked first. Within the call, any
# of these is an action:
#   - a call whose name holds "click" or "Click": mouseClick, mouseDClick, keyClick(s), click(),
#     animateClick, and the tests' own ClickNode, ClickDevice, ClickChannel, ClickCheckBox, ...;
#   - other input: mousePress/Release/Move, keyPress/Release/Event/Sequence;
#   - trigger(), toggle(), emit, Q_EMIT, sendEvent, postEvent, sendPostedEvents;
#   - a setter: set... or Set... followed by a capital letter, then "(";
#   - a test helper known to act: Tick, Ok, CopyTo, CopyToData, Reveal, Select, Drag, Deliver,
#     expand, expandAll, scrollTo, ReloadDevice, PostDeviceRemoval, PostUpdateFinished,
#     StoreSchemes, selectAll;
#   - an assignment or increment: "=" other than in ==, !=, <=, >=; "++" or "--".
# A helper or lambda that acts under another name is not seen: add its name to the list.
# Wait with QTRY_ on an expression that only reads; act once before it.

awk_program='
function blank(text) {
    gsub(/\\./, "__", text)              # escaped characters first, so that \" ends no literal
    gsub(/"[^"]*"/, "\"\"", text)
    gsub(/\047[^\047]*\047/, "\047\047", text)
    sub(/\/\/.*$/, "", text)
    return text
}
function acts(text) {
    return text ~ /[A-Za-z_]*[Cc]lick[A-Za-z_0-9]*[ \t]*\(/ ||
           text ~ /(mouse(Press|Release|Move)|key(Press|Release|Event|Sequence))[ \t]*\(/ ||
           text ~ /(^|[^A-Za-z_0-9])(trigger|toggle|sendEvent|postEvent|sendPostedEvents)[ \t]*\(/ ||
           text ~ /(^|[^A-Za-z_0-9])(emit|Q_EMIT)([^A-Za-z_0-9]|$)/ ||
           text ~ /(^|[^A-Za-z_0-9])[Ss]et[A-Z][A-Za-z_0-9]*[ \t]*\(/ ||
           text ~ /(^|[^A-Za-z_0-9])(Tick|Ok|CopyTo|CopyToData|Reveal|Select|Drag|Deliver|expand|expandAll|scrollTo|ReloadDevice|PostDeviceRemoval|PostUpdateFinished|StoreSchemes|selectAll)[ \t]*\(/ ||
           text ~ /(^|[^=!<>])=($|[^=])/ || text ~ /\+\+|--/
}
FNR == 1 { files++; depth = 0 }
{
    text = blank($0)
    if (depth == 0) {
        start = match(text, /QTRY_[A-Z0-9_]*[ \t]*\(/)
        if (!start)
            next
        calls++
        text = substr(text, start + RLENGTH)
        depth = 1
    }
    # The part of this line inside the call.
    inside = ""
    for (i = 1; i <= length(text) && depth > 0; i++) {
        c = substr(text, i, 1)
        if (c == "(") depth++
        else if (c == ")") depth--
        if (depth > 0) inside = inside c
    }
    if (acts(inside)) {
        line = $0
        sub(/^[ \t]+/, "", line)
        print FILENAME ":" FNR ": " line
        found++
    }
}
END {
    if (files == 0) { print "qtry-actions: no file to read" > "/dev/stderr"; exit 2 }
    if (calls == 0) { print "qtry-actions: no QTRY_ call in " files " file(s)" > "/dev/stderr"; exit 2 }
    print "qtry-actions: " files " file(s), " calls " QTRY_ call(s), " found + 0 " with an action" > "/dev/stderr"
    exit (found > 0)
}'

scan() {
    list=$(mktemp) || exit 2
    for path in "$@"; do
        if [ -d "$path" ]; then
            find "$path" -type f \( -name '*.cpp' -o -name '*.h' \) >>"$list"
        elif [ -f "$path" ]; then
            printf '%s\n' "$path" >>"$list"
        else
            echo "qtry-actions: no such folder or file: $path" >&2
            rm -f "$list"
            exit 2
        fi
    done
    # No file names: awk would read its standard input instead.
    if [ ! -s "$list" ]; then
        echo "qtry-actions: no file to read in $*" >&2
        rm -f "$list"
        exit 2
    fi
    # One awk over every file, names split at line ends only.
    IFS='
'
    set -f
    awk "$awk_program" $(sort "$list")
    status=$?
    rm -f "$list"
    return $status
}

if [ "$1" = "--sample" ]; then
    [ -f "$2" ] || { echo "qtry-actions: no sample $2" >&2; exit 2; }
    # The sample spells the macros "@QTRY@_...", so that no reader of the tree takes its
    # acting lines for tests; the scan reads them spelt as the tests spell them.
    sample=$(mktemp) || exit 2
    sed 's/@QTRY@_/QTRY_/g' "$2" >"$sample"
    listed=$(scan "$sample")
    scanned=$?
    rm -f "$sample"
    [ $scanned -eq 1 ] || { echo "qtry-actions: the sample's actions were not reported" >&2; exit 1; }
    got=$(printf '%s\n' "$listed" | cut -d: -f2)
    want=$(grep -n '// acts$' "$2" | cut -d: -f1)
    if [ "$got" != "$want" ]; then
        printf 'qtry-actions: listed lines\n%s\nwanted\n%s\n' "$got" "$want" >&2
        exit 1
    fi
    echo "qtry-actions: the sample's $(printf '%s\n' "$want" | wc -l) acting line(s) listed, no other"
    exit 0
fi

[ $# -gt 0 ] || { echo "usage: qtry-actions.sh PATH... | --sample FILE" >&2; exit 2; }
scan "$@"
