#!/bin/sh
# Makes the sample cross-promotion endpoint: four version files, four catalogues, tile pictures of every shape and
# a short film, all from our own drawings. Usage: make_sample.sh OUT_DIR [BASE_URL]
# The catalogues name their pictures under BASE_URL (by default the address docs/using.md serves them on).
set -eu
out=$1
base=${2:-http://127.0.0.1:8765/}
rm -rf "$out.part"
mkdir -p "$out.part/versionInfo" "$out.part/Json" "$out.part/images" "$out.part/videos"
cd "$out.part"

# A tile: a rounded card in one palette family with a cream plate and a simple dish on it.
tile() { # name width height light base deep
    cat > "images/$1.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$2" height="$3" viewBox="0 0 $2 $3">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="$4"/><stop offset="1" stop-color="$5"/></linearGradient></defs>
  <rect x="6" y="6" width="$(($2 - 12))" height="$(($3 - 12))" rx="40" fill="url(#g)" stroke="$6" stroke-width="10"/>
  <circle cx="$(($2 / 2))" cy="$(($3 / 2))" r="$(( ($2 < $3 ? $2 : $3) * 36 / 100 ))" fill="#FFF3DC" stroke="#5B3621" stroke-width="8"/>
  <circle cx="$(($2 / 2))" cy="$(($3 / 2))" r="$(( ($2 < $3 ? $2 : $3) * 26 / 100 ))" fill="#FFC43D"/>
  <circle cx="$(($2 / 2 - ($2 < $3 ? $2 : $3) / 10))" cy="$(($3 / 2 - ($2 < $3 ? $2 : $3) / 12))" r="$(( ($2 < $3 ? $2 : $3) / 16 ))" fill="#F25440"/>
  <circle cx="$(($2 / 2 + ($2 < $3 ? $2 : $3) / 9))" cy="$(($3 / 2 + ($2 < $3 ? $2 : $3) / 14))" r="$(( ($2 < $3 ? $2 : $3) / 16 ))" fill="#5CB848"/>
  <circle cx="$(($2 / 2 + ($2 < $3 ? $2 : $3) / 20))" cy="$(($3 / 2 - ($2 < $3 ? $2 : $3) / 7))" r="$(( ($2 < $3 ? $2 : $3) / 20 ))" fill="#F25440"/>
</svg>
SVG
    rsvg-convert "images/$1.svg" -o "images/$1.png"
    rm "images/$1.svg"
}
tile store_1x1 256 256 "#B4E2FF" "#5CB6F2" "#2F84D0"
tile store_2x1 512 256 "#FF8A6B" "#F25440" "#C8382B"
tile store_1x2 256 512 "#93DB6E" "#5CB848" "#378A34"
tile store_2x2 512 512 "#C99AF2" "#9A5BD3" "#6C3BA6"
tile store_big 384 384 "#FFD1E3" "#FF9CC8" "#E0609E"
tile app_1 300 300 "#FFE27A" "#FFC43D" "#EE9A1C"
tile app_2 300 300 "#A8EDE4" "#3CC3B5" "#1F8F8C"
tile app_3 300 300 "#FFD1E3" "#FF9CC8" "#E0609E"
tile app_4 300 300 "#B4E2FF" "#5CB6F2" "#2F84D0"
tile app_5 300 300 "#93DB6E" "#5CB848" "#378A34"
# Other kinds of picture than PNG: a JPEG and a GIF, to be decoded all the same.
# A JPEG has no clear parts: the card lies on cream.
ffmpeg -loglevel error -y -f lavfi -i color=c=0xFFF3DC:s=384x384 -i images/store_big.png \
    -filter_complex overlay -frames:v 1 -q:v 3 images/store_big.jpg
ffmpeg -loglevel error -y -f lavfi -i color=c=0xFFF3DC:s=300x300 -i images/app_5.png \
    -filter_complex overlay -frames:v 1 images/app_5.gif
rm images/store_big.png images/app_5.png
# A two-second film: the tile's dish turning slowly.
tile film 320 180 "#FFE27A" "#FFC43D" "#EE9A1C"
ffmpeg -loglevel error -y -f lavfi -i color=c=0xFFF3DC:s=320x180:r=24 -loop 1 -i images/film.png \
    -filter_complex "[1]rotate=t*0.6:c=none[dish];[0][dish]overlay,format=yuv420p" \
    -t 2 -c:v libx264 -preset veryfast -crf 30 videos/clip.mp4
cp images/app_1.png images/icon_1.png

# Version texts have no trailing newline.
for name in GilvoStore_%20Tobrel_Andriod Gilvo-Tobrel_Andriod Vexamo-Farm-MoreApps-Andriod Gilvo-Tobrel_Prehomescreen_Android; do
    printf '1' > "versionInfo/$name.txt"
done

store() { # title image link w h tags
    printf '{"title":"%s","imageURL":"%simages/%s","appLink":"%s","blockWidth":%s,"blockHeight":%s,"tags":"%s"}' \
        "$1" "$base" "$2" "$3" "$4" "$5" "$6"
}
{
    printf '{"blockDimensions":[{"block":"1x1","width":256,"height":256},{"block":"2x1","width":512,"height":256},'
    printf '{"block":"1x2","width":256,"height":512},{"block":"2x2","width":512,"height":512},{"block":"3x1","width":768,"height":256}],"data":['
    store "Soup Pot" store_2x2.png "market://details?id=com.gilvo.soup" 2 2 "new popular"; printf ','
    store "Fruit Bowl" store_1x1.png "https://example.org/apps/fruit" 1 1 "trending"; printf ','
    store "Tall Cake" store_1x2.png "https://example.org/apps/cake" 1 2 "favourite"; printf ','
    store "Long Bread" store_2x1.png "https://example.org/apps/bread" 2 1 "youtube new"; printf ','
    store "Jam Jar" store_big.jpg "https://example.org/apps/jam" 1 1 ""; printf ','
    store "Big Pie" store_2x2.png "https://example.org/apps/pie" 3 1 "popular"
    printf ']}'
} > "Json/GilvoStore_%20Tobrel_Andriod.json"

apps() {
    printf '{"moreApps":['
    sep=
    for i in 1 2 3 4 5; do
        ext=png; [ $i = 5 ] && ext=gif
        printf '%s{"imageLink":"%simages/app_%s.%s","storeLink":"https://example.org/apps/more%s"}' "$sep" "$base" $i $ext $i
        sep=,
    done
    printf ']}'
}
apps > Json/Gilvo-Tobrel_Andriod.json
apps > Json/Gilvo-Tobrel_Prehomescreen_Android.json
printf '{"moreApps":[{"appName":"Soup Pot","videoLink":"%svideos/clip.mp4","iconLink":"%simages/icon_1.png","storeLink":"market://details?id=com.gilvo.soup","appleAppId":"","campaignParameter":""}]}' \
    "$base" "$base" > Json/Vexamo-Farm-MoreApps-Andriod.json

# A plain file server decodes "%20" in the path: it finds the same files under a space as well.
cp "versionInfo/GilvoStore_%20Tobrel_Andriod.txt" "versionInfo/GilvoStore_ Tobrel_Andriod.txt"
cp "Json/GilvoStore_%20Tobrel_Andriod.json" "Json/GilvoStore_ Tobrel_Andriod.json"
cd - > /dev/null
rm -rf "$out"
mv "$out.part" "$out"
