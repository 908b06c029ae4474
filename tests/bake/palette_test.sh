#!/usr/bin/env bash
# Every colour in every drawing under the content folder comes from the shared palette.
# Usage: palette_test.sh CONTENT_DIR
set -uo pipefail
content=$1
palette=$(grep -oE '"#[0-9A-Fa-f]{6}"' "$content/shared/palette.yaml" | tr -d '"' | tr 'a-f' 'A-F' | sort -u)
[ -n "$palette" ] || { echo "no colours in $content/shared/palette.yaml" >&2; exit 1; }
passed=0 failed=0
while IFS= read -r -d '' svg; do
    # Colour values of paint attributes and style properties; url(#...) and none are not colours.
    bad=$(grep -oE '(fill|stroke|stop-color|flood-color|lighting-color|color)[=:] *"?[^";)> ]+' "$svg" |
        sed -E 's/^[a-z-]+[=:] *"?//; /^#/ y/abcdef/ABCDEF/' | grep -vE '^(none|url\(#.*|inherit|currentColor)$' |
        sort -u | grep -vxF "$palette")
    if [ -n "$bad" ]; then
        echo "FAILED: ${svg#"$content"/} uses colours outside the palette: $(echo $bad)" >&2
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done < <(find "$content" -name '*.svg' -print0)
echo "$passed passed, $failed failed"
test "$failed" -eq 0
