// Makes the bucket document of a number.
#pragma once

#include <memory>

namespace Orvalle::DataStorage {

template <class TDocument>
class IFactoryDocumentFileBucket {
 public:
  virtual ~IFactoryDocumentFileBucket() = default;
  virtual std::shared_ptr<TDocument> Create(int index) = 0;
};

}  // namespace Orvalle::DataStorage
