// The board generator's working layout for one attempt: each cell's links as a bit mask and each row as its
// two ends, so that removing links and joining rows touch a few bytes and copy no path.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "GameLogic/Board.h"
#include "GameLogic/Row.h"
#include "lang/Random.h"

// A row that may be joined, as the merge order sees it: its length and which row it is.
struct MergeCandidate {
  int32_t length = 0;
  int32_t row = 0;
};

// Cells are numbered line by line (IndexY * side + IndexX), the board-list order. Rows are numbered in the
// order they are made; since a join always appends the new row at the end and keeps the others' order, that
// numbering is also the rows' order in the layout. A row's points are the path along the links from its
// first cell to its last, so only the two ends are kept.
class GeneratorLayout {
 public:
  explicit GeneratorLayout(int32_t boardDimen);

  // Every cell linked to all its grid neighbours.
  void LinkAll();
  // The links of `board`, whose side must be this layout's.
  void LoadLinks(const Board& board);
  // Gives `board` exactly this layout's links.
  void StoreLinks(Board& board) const;

  // Removes random links until every cell has one or two; false when a chosen cell had none to remove.
  bool RemoveComplexConnections(lang::Random& random);
  // The row phase on links that leave every cell on a path: reads the paths off as rows, assembles the pack
  // row, joins rows until none is at most minRowSize long; false when the pack row cannot be made or the
  // result fails the length check. std::logic_error when a cell is not on a path.
  bool MakeRows(int32_t minRowSize, int32_t maxRowSize, int32_t packWordLength, lang::Random& random);

  // The rows' paths on `board`'s points, reusing the storage of `rows`: what the complexity measures read.
  void FillPaths(Board& board, std::vector<Row>& rows) const;
  // The rows as the generator hands them out, on `board`, which is given this layout's links.
  std::vector<Row> ToRows(const std::shared_ptr<Board>& board) const;

  // Orders the joinable rows so that the biased draw favours the front: by length, a three-point row counting
  // as ten on the left of a comparison only.
  static void SortRowsForMerge(std::span<MergeCandidate> candidates);

 private:
  // Up to four cells beside a row end, in the order Left, Right, Top, Bottom.
  struct Cells {
    std::array<int32_t, 4> cell{};
    int32_t count = 0;
    bool Holds(int32_t c) const;
    // Removes a and b, keeping the order of the rest.
    void Drop(int32_t a, int32_t b);
  };
  struct RowEnds {
    int32_t first = 0;
    int32_t last = 0;
    int32_t length = 0;
    // End points of other rows beside the first (start) and the last (end) cell, not linked to them.
    Cells start;
    Cells end;
    bool isPackWord = false;
    bool mergeable = false;
    // Taken into a later row by a join.
    bool joined = false;
  };

  int32_t Beside(int32_t cell, uint8_t side) const { return cell + offset_[side]; }
  bool IsRemovable(int32_t cell, uint8_t side) const;
  bool CouldRemoveConnection(int32_t cell) const;
  int32_t RemoveRandomConnection(int32_t cell, lang::Random& random);
  // Drops a candidate whose links can no longer lose one; looks once per removal.
  void Recheck(int32_t cell);
  void RecheckLinked(int32_t cell);
  void Unlink(int32_t cell, uint8_t side);
  void Link(int32_t a, int32_t b);

  int32_t ReadRow(int32_t start);
  Cells ConnectableCells(int32_t end, int32_t otherEnd) const;
  void UpdateConnectable(RowEnds& row) const;
  void Flip(RowEnds& row) const;
  // self and other joined end to end as the first matching case says; false when other has no end beside
  // self's. `linkedSelf` and `linkedOther` get the two cells that were linked.
  bool Join(const RowEnds& self, const RowEnds& other, RowEnds& joined, int32_t& linkedSelf,
            int32_t& linkedOther);
  int32_t Append(const RowEnds& row);
  void Remove(int32_t row);
  void IndexEnds();
  bool CouldMergeRow(const RowEnds& row, int32_t maxRowSize) const;
  bool AssemblePackWord(int32_t packWordLength, lang::Random& random);
  void JoinUntilDone(int32_t minRowSize, int32_t maxRowSize, lang::Random& random);

  int32_t dimen_;
  int32_t cellCount_;
  // Cell offsets by side bit (1 Left, 2 Right, 4 Top, 8 Bottom); 0 for no side or several, so that a mask
  // which names no single side still gives a cell on the board.
  std::array<int32_t, 16> offset_{};
  // The sides on which a cell has a grid neighbour, and those on which it is linked.
  std::vector<uint8_t> grid_;
  std::vector<uint8_t> links_;
  std::vector<uint8_t> linkCount_;
  std::vector<uint8_t> gridLinkCount_;
  // How many of a cell's linked neighbours are end points.
  std::vector<uint8_t> endNeighbours_;

  std::vector<int32_t> candidates_;
  // The removal that last re-checked each cell, or kDropped once it is no candidate.
  static constexpr int32_t kDropped = INT32_MAX;
  std::vector<int32_t> checkedAt_;
  int32_t removal_ = 0;
  // The links are the whole grid's, on which every cell may lose a link.
  bool wholeGrid_ = false;

  std::vector<RowEnds> rows_;
  // The rows of the layout, in order.
  std::vector<int32_t> order_;
  // The row with an end at each cell, or -1.
  std::vector<int32_t> owner_;
  std::vector<uint8_t> taken_;
  std::vector<MergeCandidate> mergeable_;
  // The join that last listed each row for a re-check.
  std::vector<int32_t> seenAt_;
  // Rows of at most the minimum length.
  int32_t shortRows_ = 0;
};
