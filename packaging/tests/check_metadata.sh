#!/usr/bin/env bash
# Holds each program's desktop entry and AppStream file against the program
# they belong to. The binary, its desktop id and icon follow from the program's
# target name; what the program is, in English and in Russian, is the NAME line
# of its manual pages, itself checked to name the binary. From that line come
# the summary (the line's description, its first letter capital) and the words
# a name may use; the menu entry repeats the metainfo's name and summary. A
# file copied from the other program and half edited fails here, naming the
# file and the field.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export LC_ALL=C.UTF-8  # the first letter of a Russian text made capital

# "name<TAB>description" of a manual page's NAME line: the line under the
# first section heading.
man_name_line() {
    sed -n '/^\.SH /{n;p;q}' "$1" | sed 's/\\(em/—/g' | sed 's/ \\- /\t/; s/\\-/-/g'
}

# The value of KEY (e.g. Name or Name[ru]) in the main group of a desktop entry.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/p' "$1" | sed -n "s/^$(sed 's/[][]/\\&/g' <<<"$2")=//p" | head -n 1
}

# The component's own fields of a metainfo file, as KEY=VALUE lines: id,
# launchable, binary, name, name.ru, summary, summary.ru.
metainfo_fields() {
    perl -0777 -ne '
        s/<!--.*?-->//gs;
        s/<developer\b.*?<\/developer>//gs;  # its <name> is the maker'"'"'s
        my %entity = (amp => "&", lt => "<", gt => ">", quot => "\"", apos => "'"'"'");
        sub text { my $t = shift; $t =~ s/&(\w+);/$entity{$1}/g; $t =~ s/\s+/ /g; $t =~ s/^ | $//g; $t }
        print "id=", text($1), "\n" if /<id>(.*?)<\/id>/s;
        print "launchable=", text($1), "\n" if /<launchable type="desktop-id">(.*?)<\/launchable>/s;
        print "binary=", text($1), "\n" if /<provides>.*?<binary>(.*?)<\/binary>.*?<\/provides>/s;
        for my $field (qw(name summary)) {
            print "$field=", text($1), "\n" if /<$field>(.*?)<\/$field>/s;
            print "$field.ru=", text($1), "\n" if /<$field xml:lang="ru">(.*?)<\/$field>/s;
        }' "$1"
}

metainfo_value() {  # FIELDS KEY
    sed -n "s/^$2=//p" <<<"$1" | head -n 1
}

# The words of a name that its program's description does not use, compared
# without case and punctuation; empty when it uses them all.
foreign_words() {  # NAME DESCRIPTION
    local words word missing=()
    words=" $(tr -s '[:punct:][:space:]' ' ' <<<"${2,,}" | tr -d '\n') "
    for word in $(tr -s '[:punct:][:space:]' ' ' <<<"${1,,}"); do
        [[ $words == *" $word "* ]] || missing+=("$word")
    done
    echo "${missing[*]}"
}

expect() {  # FILE WHAT ACTUAL EXPECTED [WHY]
    [ "$3" = "$4" ] || fail "$1: $2 is '$3', not '$4'${5:+ ($5)}"
}

check_program() {
    local program=$1 id=org.ohmkit.$1
    local desktop=$program/assets/$id.desktop metainfo=$program/assets/$id.metainfo.xml
    local file
    for file in "$desktop" "$metainfo" "$program/man/$program.1" "$program/man/ru/$program.1"; do
        [ -f "$source_dir/$file" ] || { fail "$program: no $file"; return; }
    done

    # The manual pages say what the program is, under its binary's name.
    local lang page line description=()
    for lang in en ru; do
        page=$program/man/$program.1
        [ "$lang" = ru ] && page=$program/man/ru/$program.1
        expect "$page" "the title" "$(sed -n 's/^\.TH \([^ ]*\) .*/\1/p' "$source_dir/$page")" "${program^^}"
        line=$(man_name_line "$source_dir/$page")
        expect "$page" "the name in its NAME line" "${line%%$'\t'*}" "$program"
        description+=("${line#*$'\t'}")
    done

    local desktop_path=$source_dir/$desktop fields
    fields=$(metainfo_fields "$source_dir/$metainfo")
    expect "$metainfo" "the id" "$(metainfo_value "$fields" id)" "$id"
    expect "$metainfo" "the launchable desktop id" "$(metainfo_value "$fields" launchable)" "$id.desktop"
    expect "$metainfo" "the binary it provides" "$(metainfo_value "$fields" binary)" "$program"
    local key
    for key in Exec TryExec StartupWMClass; do
        expect "$desktop" "$key" "$(desktop_value "$desktop_path" "$key")" "$program"
    done
    expect "$desktop" Icon "$(desktop_value "$desktop_path" Icon)" "$id"

    local i name summary foreign suffix=("" .ru) desktop_suffix=("" "[ru]") language=(English Russian)
    for i in 0 1; do
        name=$(metainfo_value "$fields" "name${suffix[i]}")
        summary=$(metainfo_value "$fields" "summary${suffix[i]}")
        expect "$metainfo" "the ${language[i]} summary" "$summary" "${description[i]^}" \
            "$program's manual page says what it is"
        [ -n "$name" ] || fail "$metainfo: no ${language[i]} name"
        foreign=$(foreign_words "$name" "${description[i]}")
        [ -z "$foreign" ] || fail "$metainfo: the ${language[i]} name '$name' has words that $program's manual" \
            "page does not use for it: $foreign (the page: '${description[i]}')"
        expect "$desktop" "Name${desktop_suffix[i]}" "$(desktop_value "$desktop_path" "Name${desktop_suffix[i]}")" \
            "$name" "the metainfo's name"
        expect "$desktop" "Comment${desktop_suffix[i]}" \
            "$(desktop_value "$desktop_path" "Comment${desktop_suffix[i]}")" "$summary" "the metainfo's summary"
        # Typing the command's name in a menu's search finds the entry.
        [[ ";$(desktop_value "$desktop_path" "Keywords${desktop_suffix[i]}")" == *";$program;"* ]] ||
            fail "$desktop: Keywords${desktop_suffix[i]} lack $program"
    done
}

for program in "${programs[@]}"; do
    check_program "$program"
done
finish
