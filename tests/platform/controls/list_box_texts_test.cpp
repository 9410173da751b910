// List texts kept one byte a character (every character below U+0100), in
// UTF-16 otherwise, or, after a bulk fill from a source that keeps them, in
// the source's own storage: each kind held against a plain model of UTF-16
// texts in sorting, finding, reading back and erasing.
#include <algorithm>
#include <string>
#include <vector>

#include "plat/text.h"
#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kList = 40;

// One byte, one byte whose capital is not (U+00FF, U+0178), and wide ones
// (a letter past U+00FF, a surrogate pair), in both cases.
const std::vector<std::u16string> kMixed = {
    u"anna",        u"\u00C5sa",      u"\u00E5SA b", u"\u00FFngve", u"\u0178NGVE",
    u"\u0141ukasz", u"\u0142UKASZ a", u"Bo",         u"bo",         u"\U0001D11E not",
    u"\u00E9mile",  u"\u00C9MILE",    u"zeta",       u"Zeta",       u""};

// Texts of one byte a character where it can give them, some from its own
// storage, others made up in scratch; wide ones only by appendText.
class KeptTexts : public ListItemSource {
 public:
  explicit KeptTexts(std::vector<std::u16string> texts) : texts_(std::move(texts)) {
    for (const std::u16string& text : texts_) narrow_.emplace_back(text.begin(), text.end());
  }
  int count() const override { return static_cast<int>(texts_.size()); }
  void appendText(int item, std::u16string& out) const override { out += texts_[Index(item)]; }
  std::optional<std::string_view> latin1Text(int item, std::string& scratch) const override {
    const std::u16string& text = texts_[Index(item)];
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x100; })) return std::nullopt;
    if (item % 2 == 0) return narrow_[Index(item)];
    scratch.assign(narrow_[Index(item)]);
    return scratch;
  }
  bool keepsTexts() const override { return true; }
  LParam data(int item) const override { return item; }

 private:
  static std::size_t Index(int item) { return static_cast<std::size_t>(item); }
  std::vector<std::u16string> texts_;
  std::vector<std::string> narrow_;  // each unit as a byte, the wide ones cut
};

class ListBoxTextsTest : public ControlDialog {
 protected:
  void openList(std::uint32_t style) { open({{ControlKind::ListBox, kList, u"", WS_VISIBLE | style, 0, 0, 100, 100}}); }
  std::vector<std::u16string> texts() const {
    std::vector<std::u16string> all;
    for (int i = 0; i < static_cast<int>(send(kList, LB_GETCOUNT)); ++i) {
      std::u16string text(static_cast<std::size_t>(send(kList, LB_GETTEXTLEN, static_cast<WParam>(i))), u'?');
      text.push_back(u'?');
      EXPECT_EQ(send(kList, LB_GETTEXT, static_cast<WParam>(i), reinterpret_cast<LParam>(text.data())),
                static_cast<LResult>(text.size() - 1));
      EXPECT_EQ(text.back(), u'\0');
      text.pop_back();
      all.push_back(text);
    }
    return all;
  }
  // The first index from start + 1 on, wrapping round, whose text matches as the list compares.
  static int ModelFind(const std::vector<std::u16string>& model, int start, std::u16string_view text, bool exact) {
    const int n = static_cast<int>(model.size());
    for (int k = 1; k <= n; ++k) {
      const int i = (start + k) % n;
      const std::u16string_view item = model[static_cast<std::size_t>(i)];
      if (exact ? CompareNoCase(item, text) == 0 : StartsWithNoCase(item, text)) return i;
    }
    return -1;
  }
  void expectFindsAsModel(const std::vector<std::u16string>& model) const {
    for (const char16_t* text : {u"\u00E5sa", u"\u00C5SA B", u"\u0178", u"\u00FF", u"\u0141UK", u"\u0142ukasz", u"BO",
                                 u"\U0001D11E", u"\u00C9mile", u"ZETA", u"", u"nobody"}) {
      for (int start : {-1, 0, 3}) {
        for (bool exact : {false, true}) {
          const int found = ModelFind(model, start < 0 ? static_cast<int>(model.size()) - 1 : start, text, exact);
          EXPECT_EQ(sendText(kList, exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, text, static_cast<WParam>(start)),
                    found)
              << "exact " << exact << " from " << start;
        }
      }
    }
  }
};

TEST_F(ListBoxTextsTest, SortedListOfBothKindsOrdersFindsAndReadsBackAsUtf16Texts) {
  openList(LBS_SORT);
  std::vector<std::u16string> model;
  for (const std::u16string& text : kMixed) {
    const auto at = std::upper_bound(model.begin(), model.end(), text,
                                     [](const auto& a, const auto& b) { return CompareNoCase(a, b) < 0; });
    EXPECT_EQ(sendText(kList, LB_ADDSTRING, text.c_str()), at - model.begin());
    model.insert(at, text);
  }
  EXPECT_EQ(texts(), model);
  expectFindsAsModel(model);
}

TEST_F(ListBoxTextsTest, BulkFillFromKeptTextsStaysRightThroughEraseAndInsert) {
  openList(LBS_EXTENDEDSEL);
  std::vector<std::u16string> model;
  for (int round = 0; round < 200; ++round)
    for (const std::u16string& text : kMixed)
      model.push_back(text + std::u16string(static_cast<std::size_t>(round % 7), u'x'));
  const KeptTexts source(model);
  EXPECT_EQ(send(kList, LB_ADDITEMS, 0, reinterpret_cast<LParam>(&source)), static_cast<LResult>(model.size()));
  EXPECT_EQ(texts(), model);
  // Most items erased, enough for the list to rewrite its own texts, with
  // texts of both kinds put in among those it refers to.
  for (int i = static_cast<int>(model.size()) - 1; i >= 0; i -= 1 + (i % 3 == 0)) {
    EXPECT_EQ(send(kList, LB_DELETESTRING, static_cast<WParam>(i)), static_cast<LResult>(model.size() - 1));
    model.erase(model.begin() + i);
    if (i % 97 == 0) {
      const std::u16string& text = kMixed[static_cast<std::size_t>(i) % kMixed.size()];
      EXPECT_EQ(sendText(kList, LB_INSERTSTRING, text.c_str(), static_cast<WParam>(i / 2)), i / 2);
      model.insert(model.begin() + i / 2, text);
    }
  }
  EXPECT_EQ(texts(), model);
  expectFindsAsModel(model);
}

}  // namespace
}  // namespace plat::test
