#pragma once
// The split test written exactly as the rules state it: a full scan in x, y,
// z order and a queue flood fill with neighbours +x, -x, +y, -y, +z, -z.
// The fast paths are checked against it.
#include <deque>
#include <vector>

namespace oracle {

struct Grid {
    int n = 0;
    std::vector<char> cells;  // flat (x * n + y) * n + z
    explicit Grid(int res = 0) : n(res), cells(static_cast<size_t>(res) * res * res, 0) {}
    int Index(int x, int y, int z) const { return (x * n + y) * n + z; }
};

// Groups of at least minGroupSize cells, in scan order, each in flood-fill order.
inline std::vector<std::vector<int>> Groups(const Grid& g, int minGroupSize) {
    const int n = g.n;
    std::vector<char> visited(g.cells.size(), 0);
    std::vector<std::vector<int>> groups;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                int start = g.Index(x, y, z);
                if (!g.cells[start] || visited[start]) continue;
                std::vector<int> group;
                std::deque<int> queue{start};
                visited[start] = 1;
                while (!queue.empty()) {
                    int c = queue.front();
                    queue.pop_front();
                    group.push_back(c);
                    int cx = c / (n * n), cy = (c / n) % n, cz = c % n;
                    const int d[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                         {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
                    for (auto& o : d) {
                        int nx = cx + o[0], ny = cy + o[1], nz = cz + o[2];
                        if (nx < 0 || ny < 0 || nz < 0 || nx >= n || ny >= n || nz >= n) continue;
                        int nb = g.Index(nx, ny, nz);
                        if (g.cells[nb] && !visited[nb]) {
                            visited[nb] = 1;
                            queue.push_back(nb);
                        }
                    }
                }
                if (static_cast<int>(group.size()) >= minGroupSize) groups.push_back(group);
            }
    return groups;
}

}  // namespace oracle
