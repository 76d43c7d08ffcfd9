// The key mappers' rules, and each key built once per mapper.
#include <gtest/gtest.h>

#include <stdexcept>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBuilder.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheConcatenated.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheSymbolReplaced.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheTemplate.h"

namespace Orvalle::KeysCache {
namespace {

// Checks the key mappers through their common interface: each takes a key and returns the mapped
// one, by filling a template, adding a prefix, replacing a symbol or calling a supplied function.
// The other tests cover what the table cannot show, namely that a built key is remembered and that
// a bad template fails when a key is asked for.
TEST(KeysCacheTest, EachMapperBuildsItsKeys) {
  struct Case {
    std::shared_ptr<IKeysCache> mapper;
    std::string key;
    std::string mapped;
  };
  // An empty template or prefix gives the key back unchanged. "{0,6}|" pads on the left to six
  // characters, so "ab" gets four spaces. The Cyrillic letter takes two bytes in UTF-8 and is
  // replaced as one symbol. A builder without a function gives an empty key.
  const std::vector<Case> cases = {
      {std::make_shared<KeysCacheTemplate>("user/{0}"), "coins", "user/coins"},
      {std::make_shared<KeysCacheTemplate>(""), "coins", "coins"},
      {std::make_shared<KeysCacheTemplate>("{0,6}|"), "ab", "    ab|"},
      {std::make_shared<KeysCacheConcatenated>("pre_"), "coins", "pre_coins"},
      {std::make_shared<KeysCacheConcatenated>(""), "coins", "coins"},
      {std::make_shared<KeysCacheSymbolReplaced>(u'/', u'_'), "a/b/c", "a_b_c"},
      {std::make_shared<KeysCacheSymbolReplaced>(u'/', u'_'), "abc", "abc"},
      {std::make_shared<KeysCacheSymbolReplaced>(u'/', u'_'), "", ""},
      {std::make_shared<KeysCacheSymbolReplaced>(u'\u044f', u'z'), "\xD1\x8F/\xD1\x8F", "z/z"},
      {std::make_shared<KeysCacheBuilder>(
           "st", [](const std::string& k, const std::string& s) { return s + "." + k; }),
       "k", "st.k"},
      {std::make_shared<KeysCacheBuilder>("st", nullptr), "k", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mapper->GetKey(c.key), c.mapped) << c.key;
  }
}

TEST(KeysCacheTest, BuildsEachKeyOnceEvenWhenItIsEmpty) {
  int builds = 0;
  KeysCacheBuilder mapper("", [&](const std::string& key, const std::string&) {
    ++builds;
    return key == "none" ? std::string() : key + "!";
  });
  EXPECT_EQ(mapper.GetKey("none"), "");
  EXPECT_EQ(mapper.GetKey("none"), "");
  EXPECT_EQ(mapper.GetKey("a"), "a!");
  EXPECT_EQ(mapper.GetKey("a"), "a!");
  // Four calls but two builds, one for each key. The empty result for "none" must count as built,
  // so a cache that took an empty text for a missing entry would build three times.
  EXPECT_EQ(builds, 2);
}

TEST(KeysCacheTest, ABadTemplateThrowsTheFormatError) {
  // Only the key is supplied, as argument 0, so {1} has nothing to refer to. Construction succeeds
  // and the error comes from GetKey.
  KeysCacheTemplate mapper("user/{1}");
  EXPECT_THROW(mapper.GetKey("coins"), std::invalid_argument);
  KeysCacheTemplate unclosed("user/{0");
  EXPECT_THROW(unclosed.GetKey("coins"), std::invalid_argument);
}

}  // namespace
}  // namespace Orvalle::KeysCache
