// The serialized value states: lazy reads, defaults in memory only, unreadable text kept aside, reloads on
// an external change and the factory's serializers.
#include <gtest/gtest.h>

#include "bianalytics/CountingStorage.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FactoryStorageValueStateJson.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::CountingStorage;
using bianalytics::testing::RecordingLogger;

// The field defaults double as markers: a name of "new" or a level of 0 in a test means that a
// fresh object was made and nothing was read from the store.
struct Profile {
  std::string name = "new";
  int level = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Profile, name, level)
};

// A serializer that counts what it reads, and how many of it were made.
struct CountingSerializer : Serialization::SerializerJson<std::optional<Profile>> {
  // Shared by all instances and never reset, so a test has to compare it with a value taken
  // beforehand. reads belongs to a single serializer.
  static inline int made = 0;
  int reads = 0;
  CountingSerializer() { ++made; }
  std::optional<Profile> Deserialize(std::string_view text, std::optional<Profile> fallback) override {
    ++reads;
    return SerializerJson::Deserialize(text, std::move(fallback));
  }
};

// Create returns the Profile serializer whatever T is asked for, so it compiles only where that
// pointer converts to the interface for T, as it does for Profile.
struct CountingSerializerFactory {
  template <class T>
  std::shared_ptr<Serialization::ISerializer<std::optional<T>>> Create() const {
    return std::make_shared<CountingSerializer>();
  }
};

class StorageValueStateTest : public ::testing::Test {
 protected:
  // Each state built here uses the same store, the key "p" and the same serializer, so reads adds
  // up over all the states of one test. Without an argument the provider is empty.
  std::unique_ptr<StorageValueState<Profile>> State(
      StorageValueState<Profile>::ProviderDefault provider = {}) {
    return std::make_unique<StorageValueState<Profile>>(storage_, "p", serializer_, log_.Logger(),
                                                        std::move(provider));
  }

  std::shared_ptr<CountingStorage> storage_ = std::make_shared<CountingStorage>();
  std::shared_ptr<CountingSerializer> serializer_ = std::make_shared<CountingSerializer>();
  RecordingLogger log_;
};

TEST_F(StorageValueStateTest, AMissingKeyGivesTheProvidersObjectOrANewOneAndWritesNothing) {
  auto provided = State([] { return std::make_shared<Profile>(Profile{"given", 3}); });
  EXPECT_EQ(provided->GetValue()->name, "given");
  // A provider that returns null is treated like no provider: the state makes a default Profile
  // itself, so GetValue can be dereferenced in all three cases.
  auto plain = State([] { return std::shared_ptr<Profile>(); });
  EXPECT_EQ(plain->GetValue()->name, "new");
  EXPECT_EQ(State()->GetValue()->level, 0);
  EXPECT_TRUE(storage_->values.empty());
}

TEST_F(StorageValueStateTest, TextThatDoesNotParseIsReportedOnceKeptAsideAndGivesTheDefault) {
  storage_->values["p"] = StorageText("{broken");
  auto state = State();
  EXPECT_EQ(state->GetValue()->name, "new");
  // An ASSERT, because the next line indexes the first failure and must not run on an empty list.
  // There, rfind with position 0 tests whether the message starts with the given text.
  ASSERT_EQ(log_.Failures().size(), 1U);
  EXPECT_EQ(log_.Failures()[0].rfind("Cant parse json for key p ", 0), 0U) << log_.Failures()[0];
  // The broken text stays under its own key and is also copied to "p_unreadable", so a later set
  // of "p" does not destroy the one copy left.
  EXPECT_EQ(std::get<StorageText>(storage_->values.at("p")), "{broken");
  EXPECT_EQ(std::get<StorageText>(storage_->values.at("p_unreadable")), "{broken");
}

TEST_F(StorageValueStateTest, ReadsOnceWritesEverySetAndIgnoresAnAbsentValue) {
  storage_->values["p"] = StorageText(R"({"name":"ann","level":4})");
  auto state = State();
  int changes = 0;
  auto token = state->SubscribeOnChanged([&](const std::shared_ptr<Profile>&) { ++changes; });
  // The first GetValue parses the text and keeps the object; the second answers from memory, so
  // the serializer has read once.
  EXPECT_EQ(state->GetValue()->level, 4);
  EXPECT_EQ(state->GetValue()->level, 4);
  EXPECT_EQ(serializer_->reads, 1);

  // A null value is ignored completely: no notification, no write, and the loaded object stays in
  // place.
  state->SetValue(nullptr);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(storage_->Calls("SetString"), 0);

  state->SetValue(std::make_shared<Profile>(Profile{"bob", 5}));
  EXPECT_EQ(changes, 1);
  // The fields come out in alphabetical order, level before name, and not in the order they are
  // declared, because the JSON library sorts object keys.
  EXPECT_EQ(std::get<StorageText>(storage_->values.at("p")), R"({"level":5,"name":"bob"})");
  EXPECT_EQ(state->GetValue()->name, "bob");
}

TEST_F(StorageValueStateTest, AnExternalChangeReloadsAndTellsTheNewObject) {
  auto state = State();
  // Reading first makes the state hold a default object in memory. The text put into the store
  // below is noticed only because the event makes the state load again; the handler already gets
  // the new object.
  EXPECT_EQ(state->GetValue()->name, "new");
  std::string heard;
  auto token =
      state->SubscribeOnChangedExternally([&](const std::shared_ptr<Profile>& p) { heard = p->name; });
  storage_->values["p"] = StorageText(R"({"name":"cy","level":1})");
  storage_->CallStorageChangedExternally();
  EXPECT_EQ(heard, "cy");
  EXPECT_EQ(state->GetValue()->name, "cy");
}

TEST(FactoryStorageValueStateJsonTest, MakesOneSerializerForEveryState) {
  RecordingLogger log;
  auto storage = std::make_shared<CountingStorage>();
  FactoryStorageValueStateJson<CountingSerializerFactory> factory(storage);
  // Two states of the same type get a serializer each, so the count rises by 2 and nothing is
  // shared between them.
  const int before = CountingSerializer::made;
  auto first = factory.CreateProviderState<Profile>("a", log.Logger());
  auto second = factory.CreateProviderState<Profile>("b", log.Logger());
  EXPECT_EQ(CountingSerializer::made - before, 2);
  // Writing through the first state stores under "a" and leaves the second, bound to "b", with its
  // default.
  first->SetValue(std::make_shared<Profile>(Profile{"x", 1}));
  EXPECT_EQ(second->GetValue()->name, "new");
  EXPECT_TRUE(storage->values.count("a"));

  // The default serializers read what the counting one wrote, since it uses the same JSON format.
  // A new state on the same key takes its value from the store, not from the earlier state object.
  FactoryStorageValueStateJson<> json(storage);
  EXPECT_EQ(json.CreateProviderState<Profile>("a", log.Logger())->GetValue()->name, "x");
}

}  // namespace
}  // namespace Orvalle::DataStorage
