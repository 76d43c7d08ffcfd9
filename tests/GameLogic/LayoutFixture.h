// Hand-made layouts for the generator tests: a board whose points are linked along given paths.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "GameLogic/Board.h"
#include "GameLogic/Row.h"

namespace testing_layouts {

using Path = std::vector<std::pair<int, int>>;  // (IndexX, IndexY) cells in path order

// A board of the given side with each path's consecutive cells linked, and nothing else.
inline std::shared_ptr<Board> LinkedBoard(int side, const std::vector<Path>& paths) {
  auto board = std::make_shared<Board>(side);
  for (const Path& path : paths) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      board->At(path[i - 1].first, path[i - 1].second)
          ->ConnectWith(*board->At(path[i].first, path[i].second));
    }
  }
  return board;
}

// One row per path, its points in the path's order (the measures read nothing else).
inline std::vector<Row> RowsOf(Board& board, const std::vector<Path>& paths) {
  std::vector<Row> rows;
  for (const Path& path : paths) {
    Row row;
    for (const auto& [x, y] : path) {
      row.Points.push_back(board.At(x, y));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The rows' cells, for comparing layouts.
inline std::vector<Path> PathsOf(const std::vector<Row>& rows) {
  std::vector<Path> paths;
  for (const Row& row : rows) {
    Path path;
    for (const Point* point : row.Points) {
      path.emplace_back(point->IndexX, point->IndexY);
    }
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace testing_layouts
