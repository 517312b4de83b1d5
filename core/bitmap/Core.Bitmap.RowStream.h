#pragma once
// How the streamed mask filters (blur, shrink, grow) meet their image: rows read and written
// one at a time. A filter reads each row before it writes any row that could overwrite it,
// so a caller may write the produced rows back into the image it reads.

#include <functional>

template <class T>
struct TRowStream {
  std::function<void(int row, T* values)> ReadRow;
  std::function<void(int row, const T* values)> WriteRow;
  std::function<void()> RowDone;  // may be empty
};
