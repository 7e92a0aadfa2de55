# The table of locales, runner/locales.txt, read by the names of its columns, and the Unix
# locales it names made where they are missing. Sourced by scripts/test, scripts/wine-run and
# scripts/demo.

locales_table=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/runner/locales.txt

# locale_column NAME COLUMN: the column (name, decimal, grouping or unix) of the locale NAME,
# nothing for a locale the table lacks; NAME "*" gives that column of every locale.
locale_column() {
    awk -v name="$1" -v column="$2" '
        BEGIN {
            split("name decimal grouping unix", columns, " ")
            for (i in columns) at[columns[i]] = i
            if (!(column in at)) { print "no column " column " in the table of locales" > "/dev/stderr"; exit 2 }
        }
        $1 !~ /^#/ && NF == 4 && (name == "*" || $1 == name) { print $at[column] }' "$locales_table"
}

# ensure_unix_locale UNIX-LOCALE [sudo]: makes the Unix locale where it is missing, as root or,
# where the caller allows it, through sudo; otherwise says what to run and fails.
ensure_unix_locale() {
    local unix_locale=$1 elevate=${2:-}
    local make=(localedef -i "${unix_locale%%.*}" -f UTF-8 "$unix_locale")
    if locale -a 2>/dev/null | grep -qix "${unix_locale/UTF-8/utf-\\?8}"; then
        return 0
    elif [ "$(id -u)" -eq 0 ]; then
        "${make[@]}"
    elif [ "$elevate" = sudo ]; then
        sudo "${make[@]}"
    else
        echo "${0##*/}: the locale $unix_locale is missing: ${make[*]}" >&2
        return 1
    fi
}
