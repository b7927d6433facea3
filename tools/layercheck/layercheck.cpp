// Checks that the folders of game/ form layers: reads every #include "game/..." line of the
// sources under ROOT/game and fails, printing the cycle with one include that makes each of its
// links, when two folders reach each other. On success it prints the folders bottom layer first.
//
//   layercheck ROOT
//
// A folder is the first path part below game/ (game/ui/dialogs counts as ui); files directly in
// game/ are left out.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One include that makes a link between two folders, kept as an example for the message.
struct Link {
    std::string file;
    std::string header;
};

using Graph = std::map<std::string, std::map<std::string, Link>>;

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

Graph readGraph(const fs::path& game) {
    Graph graph;
    static const std::regex include(R"(^\s*#\s*include\s*"game/([^/"]+)/([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(game))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, game);
        if (std::distance(rel.begin(), rel.end()) < 2) continue;
        const std::string from = rel.begin()->string();
        graph[from];
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            if (to == from) continue;
            graph[to];
            graph[from].emplace(to, Link{"game/" + rel.generic_string(), "game/" + to + "/" + m[2].str()});
        }
    }
    return graph;
}

// Strongly connected components (Tarjan); every component of more than one folder is a cycle.
struct Components {
    const Graph& graph;
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    int next = 0;

    explicit Components(const Graph& g) : graph(g) {}

    void visit(const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& [w, link] : graph.at(v)) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        std::sort(component.begin(), component.end());
        found.push_back(component);
    }
};

// A shortest way from `start` back to itself inside one component.
std::vector<std::string> shortestCycle(const Graph& graph, const std::set<std::string>& within,
                                       const std::string& start) {
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> queue{start};
    for (size_t i = 0; i < queue.size(); ++i) {
        const std::string v = queue[i];
        for (const auto& [w, link] : graph.at(v)) {
            if (!within.count(w)) continue;
            if (w == start) {
                std::vector<std::string> path{start};
                for (std::string at = v; at != start; at = cameFrom[at]) path.push_back(at);
                std::reverse(path.begin() + 1, path.end());
                path.push_back(start);
                return path;
            }
            if (cameFrom.count(w)) continue;
            cameFrom[w] = v;
            queue.push_back(w);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << "usage: layercheck ROOT\n"
                     "Fails when folders of ROOT/game include each other in a cycle, and prints it.\n";
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: layercheck ROOT (the folder that holds game/)\n";
        return 2;
    }
    const fs::path game = fs::path(argv[1]) / "game";
    if (!fs::is_directory(game)) {
        std::cerr << "layercheck: " << game.string() << " is not a folder; pass the source root\n";
        return 2;
    }
    const Graph graph = readGraph(game);
    if (graph.empty()) {
        std::cerr << "layercheck: no sources found below " << game.string() << "\n";
        return 2;
    }

    Components c(graph);
    for (const auto& [v, links] : graph)
        if (!c.index.count(v)) c.visit(v);

    int cycles = 0;
    for (const auto& component : c.found) {
        if (component.size() < 2) continue;
        ++cycles;
        const std::set<std::string> within(component.begin(), component.end());
        const std::vector<std::string> cycle = shortestCycle(graph, within, component.front());
        std::cerr << "include cycle between game/ folders:";
        for (const std::string& f : cycle) std::cerr << (&f == &cycle.front() ? " " : " -> ") << f;
        std::cerr << "\n";
        for (size_t i = 0; i + 1 < cycle.size(); ++i) {
            const Link& link = graph.at(cycle[i]).at(cycle[i + 1]);
            std::cerr << "  " << cycle[i] << " -> " << cycle[i + 1] << ": " << link.file << " includes "
                      << link.header << "\n";
        }
        if (component.size() > cycle.size() - 1) {
            std::cerr << "  (all folders of this cycle:";
            for (const std::string& f : component) std::cerr << " " << f;
            std::cerr << ")\n";
        }
    }
    if (cycles > 0) {
        std::cerr << "Move the header (or the one function that needs the folder above) down a layer; "
                     "docs/architecture.md has the layers.\n";
        return 1;
    }

    // Tarjan finishes a folder after everything it includes, so this is bottom layer first.
    std::cout << "game/ folders form layers (each includes only folders before it):";
    for (const auto& component : c.found) std::cout << " " << component.front();
    std::cout << "\n";
    return 0;
}
