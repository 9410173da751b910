// LB_ADDITEMS against the same items added one by one with LB_ADDSTRING and
// LB_SETITEMDATA: sorted and unsorted lists, on top of items already there,
// across many chunks.
#include <string>
#include <vector>

#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kBulk = 30;
constexpr int kOneByOne = 31;

// Hands the items to LB_ADDITEMS by index. The data values must match those the one-by-one list
// gets from LB_SETITEMDATA, or the comparison fails: item 5 carries 1005 in both.
class Texts : public ListItemSource {
 public:
  explicit Texts(std::vector<std::u16string> texts) : texts_(std::move(texts)) {}
  int count() const override { return static_cast<int>(texts_.size()); }
  // Appends to `out` and leaves what it already holds.
  void appendText(int item, std::u16string& out) const override { out += texts_[static_cast<std::size_t>(item)]; }
  LParam data(int item) const override { return 1000 + item; }

 private:
  std::vector<std::u16string> texts_;
};

std::vector<std::u16string> ManyTexts() {
  std::vector<std::u16string> texts;
  for (int i = 0; i < 1500; ++i) {
    // For i = 1 the key is 919, which gives "anna xxxx9". The last digit also fixes the number of
    // x's, so the 1500 items share only 20 texts, and the order among equal ones shows only in
    // their data.
    const int key = (i * 7919) % 1000;  // out of order, with repeats
    texts.push_back((i % 3 ? u"anna " : u"\u00C5SA ") + std::u16string(static_cast<std::size_t>(key % 5), u'x') +
                    std::u16string(1, static_cast<char16_t>(u'0' + key % 10)));
  }
  return texts;
}

class ListBoxBulkTest : public ControlDialog, public testing::WithParamInterface<std::uint32_t> {
 protected:
  struct Item {
    std::u16string text;
    LParam data;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> items(int id) const {
    std::vector<Item> all;
    for (int i = 0; i < static_cast<int>(send(id, LB_GETCOUNT)); ++i) {
      // LB_GETTEXTLEN leaves out the terminator; LB_GETTEXT writes it over the string's own.
      std::u16string text(static_cast<std::size_t>(send(id, LB_GETTEXTLEN, i)), u'\0');
      send(id, LB_GETTEXT, i, reinterpret_cast<LParam>(text.data()));
      all.push_back({text, send(id, LB_GETITEMDATA, i)});
    }
    return all;
  }
};

TEST_P(ListBoxBulkTest, FillsAsAddStringAndSetItemDataDo) {
  const std::uint32_t style = WS_VISIBLE | LBS_EXTENDEDSEL | GetParam();
  open({{ControlKind::ListBox, kBulk, u"", style, 0, 0, 100, 100},
        {ControlKind::ListBox, kOneByOne, u"", style, 0, 0, 100, 100}});
  // Both lists start with one selected item that also holds the caret. In the sorted run the
  // "anna" texts go in ahead of it, so the bulk fill must treat selection and caret as the single
  // adds do.
  for (int id : {kBulk, kOneByOne}) {
    sendText(id, LB_ADDSTRING, u"mitten");
    send(id, LB_SETSEL, 1, 0);
    send(id, LB_SETCARETINDEX, 0);
  }
  const std::vector<std::u16string> texts = ManyTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto index = send(kOneByOne, LB_ADDSTRING, 0, reinterpret_cast<LParam>(texts[i].c_str()));
    // A sorted add may land anywhere, so the data goes to the returned index and not to i.
    send(kOneByOne, LB_SETITEMDATA, static_cast<WParam>(index), 1000 + static_cast<LParam>(i));
  }
  const Texts source(texts);
  // The result is the new total, 1501 with "mitten", not the number of items added.
  EXPECT_EQ(send(kBulk, LB_ADDITEMS, 0, reinterpret_cast<LParam>(&source)), 1 + static_cast<LResult>(texts.size()));
  EXPECT_EQ(items(kBulk), items(kOneByOne));
  for (unsigned msg : {LB_GETCARETINDEX, LB_GETSELCOUNT}) EXPECT_EQ(send(kBulk, msg), send(kOneByOne, msg));
  for (int index : {0, 1, 700, 1500})
    EXPECT_EQ(send(kBulk, LB_GETSEL, static_cast<WParam>(index)),
              send(kOneByOne, LB_GETSEL, static_cast<WParam>(index)));
  // Finding and inserting behave alike afterwards.
  for (const char16_t* text : {u"anna x", u"\u00E5sa xx3", u"mitten", u"zzz"}) {
    // Each text is searched for before it is added, so later searches run over a list that single
    // adds have changed since the bulk fill.
    EXPECT_EQ(sendText(kBulk, LB_FINDSTRING, text, 3), sendText(kOneByOne, LB_FINDSTRING, text, 3));
    EXPECT_EQ(sendText(kBulk, LB_ADDSTRING, text), sendText(kOneByOne, LB_ADDSTRING, text));
  }
  EXPECT_EQ(items(kBulk), items(kOneByOne));
  // Without a source the message fails.
  EXPECT_EQ(send(kBulk, LB_ADDITEMS), LB_ERR);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListBoxBulkTest, testing::Values(0u, LBS_SORT));

}  // namespace
}  // namespace plat::test
