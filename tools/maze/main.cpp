// The maze tool: turns a maze drawn in characters into the maze's tile template, with every tile's links, the start,
// the end and the right path, so that no link is ever written by hand.
//
//   gilvo-maze LAYOUT NAME TILE_SIZE [OFFSET_Y] > content/maze/NAME.yaml

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace {

struct Cell {
    int r, c;
    // Orders by row, then column; the maps keyed by Cell rely on this being a strict ordering over
    // both fields.
    bool operator<(const Cell& o) const { return r != o.r ? r < o.r : c < o.c; }
    bool operator==(const Cell& o) const { return r == o.r && c == o.c; }
};

std::string TileName(Cell cell) { return fmt::format("T{}_{}", cell.r, cell.c); }
std::string TilePath(Cell cell) { return "Tiles/" + TileName(cell); }

/// Numbers as the content files write them: no trailing zeros, no locale.
std::string Number(double v) {
    // Three decimals guarantee a point in the text, so stripping zeros cannot eat into the whole
    // part: 120 goes "120.000", "120.", "120", and 2.5 stays "2.5".
    std::string s = fmt::format("{:.3f}", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0001 rounds to "-0.000" and is stripped to "-0".
    return s == "-0" ? "0" : s;
}

int Fail(const std::string& message) {
    std::cerr << "gilvo-maze: " << message << "\n";
    return 1;
}

}  // namespace

// Reads the layout, grows a tree of links from the start, marks the way back from the end, then
// prints. Every layout check comes before the first write to stdout, so a rejected maze leaves no
// partial template.
int main(int argc, char** argv) {
    if (argc < 4) return Fail("usage: gilvo-maze LAYOUT NAME TILE_SIZE [OFFSET_Y]");
    const std::string name = argv[2];
    const double size = std::stod(argv[3]);
    const double offsetY = argc > 4 ? std::stod(argv[4]) : 0;
    std::ifstream in(argv[1]);
    if (!in) return Fail(fmt::format("cannot read {}", argv[1]));
    std::vector<std::string> rows;
    // Lines starting with ';' are comments.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') rows.push_back(line);
    if (rows.empty()) return Fail("the layout is empty");
    const int height = int(rows.size()), width = int(rows[0].size());
    std::optional<Cell> start, end;
    for (int r = 0; r < height; ++r) {
        // Must pass before the row's tiles are read, since the column loop runs to the first row's
        // width.
        if (int(rows[size_t(r)].size()) != width) return Fail(fmt::format("row {} is not {} wide", r + 1, width));
        for (int c = 0; c < width; ++c) {
            const char ch = rows[size_t(r)][size_t(c)];
            if (ch == 'S') start = Cell{r, c};
            if (ch == 'E') end = Cell{r, c};
            if (ch != 'S' && ch != 'E' && ch != '.' && ch != '#') return Fail(fmt::format("unknown tile '{}'", ch));
        }
    }
    if (!start || !end) return Fail("the layout needs one S and one E");
    // The bounds tests come first and short-circuit, so a neighbour off the edge counts as wall
    // instead of indexing outside the rows.
    auto floor = [&](Cell x) {
        return x.r >= 0 && x.r < height && x.c >= 0 && x.c < width && rows[size_t(x.r)][size_t(x.c)] != '#';
    };

    // Every path tile is entered from the one it was reached from: a tree grown from the start.
    std::map<Cell, Cell> parent;
    std::map<Cell, std::vector<Cell>> children;
    std::vector<Cell> order{*start};
    std::queue<Cell> next;
    next.push(*start);
    // The start is its own parent, so the lookup below works for it too and skips none of its
    // neighbours.
    parent[*start] = *start;
    while (!next.empty()) {
        const Cell at = next.front();
        next.pop();
        for (Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell n{at.r + step.r, at.c + step.c};
            // The tile we came from is already in the map; without this skip, every step would be
            // reported as a loop.
            if (!floor(n) || parent.at(at) == n) continue;
            // A second way into a tile means it would need two inlets. An open 2x2 block fails
            // like this: from a start at its top left, the lower left tile claims the lower right
            // one, then the upper right tile finds it taken.
            if (parent.count(n)) return Fail(fmt::format("the paths loop at row {}, column {}", n.r + 1, n.c + 1));
            parent[n] = at;
            children[at].push_back(n);
            order.push_back(n);
            next.push(n);
        }
    }
    // This also proves that the end has a chain of parents back to the start, which the walk below
    // depends on.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (floor({r, c}) && !parent.count({r, c}))
                return Fail(fmt::format("row {}, column {} cannot be reached from the start", r + 1, c + 1));
    std::map<Cell, bool> correct;
    for (Cell at = *end;; at = parent.at(at)) {
        correct[at] = true;
        // Has to stop here: the start's parent is itself, so the walk would never end.
        if (at == *start) break;
    }

    std::vector<Cell> tiles;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (floor({r, c})) tiles.push_back({r, c});
    auto list = [](const std::vector<Cell>& cells) {
        std::string s;
        for (const Cell& x : cells) s += (s.empty() ? "" : ", ") + TilePath(x);
        return "[" + s + "]";
    };
    std::cout << fmt::format(
        "# The {} maze, made by tools/maze from its layout there: change the layout and run the tool, not this file.\n"
        "name: {}\n"
        "use: maze/maze_base\n"
        "components:\n"
        "  MazeGenerator:\n"
        "    _uniqueName: {}\n"
        "    _width: {}\n"
        "    _height: {}\n"
        "    _size: {}\n"
        "    _mazeTiles: {}\n"
        "children:\n"
        "  - name: Tiles\n"
        "    children:\n",
        name, name, name, width, height, Number(size), list(tiles));
    for (const Cell& t : tiles) {
        // Centres the maze on x = 0: with 5 columns of size 2, they sit at -4, -2, 0, 2 and 4.
        const double x = (double(t.c) - double(width - 1) / 2) * size;
        // Row 0 is the top, so y falls as rows rise: 3 rows of size 2 with an offset of 1 give 3,
        // 1 and -1.
        const double y = (double(height - 1) / 2 - double(t.r)) * size + offsetY;
        std::string fields;
        if (t == *start) fields += "_isStartTile: true, ";
        if (t == *end) fields += "_isEndTile: true, ";
        if (correct.count(t)) fields += "_isCorrectTile: true, ";
        if (!(t == *start)) fields += "_inlets: [" + TilePath(parent.at(t)) + "], ";
        // Dead ends have no entry in the map, so they get no outlets field.
        if (children.count(t)) fields += "_outlets: " + list(children.at(t)) + ", ";
        // Drops the last ", ". The text is never empty here: the start has its start flag and
        // every other tile has an inlet.
        fields.resize(fields.size() - 2);
        std::cout << fmt::format(
            "      - {{name: {}, use: maze/tile, position: [{}, {}, 0], components: {{MazeTile: {{{}}}}}}}\n",
            TileName(t), Number(x), Number(y), fields);
    }
    return 0;
}
