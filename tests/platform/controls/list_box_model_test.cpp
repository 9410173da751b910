// The list box of many items against a plain model of the same messages: one
// vector, the sorted insert as a binary search over it, the find as a scan
// from the start that wraps. Chunks split and empty, lists fall out of order
// through inserts at an index, texts repeat in other cases and share prefixes.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "plat/text.h"
#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kList = 20;

// Data and selection sit beside the text, so they move with the item when others are inserted or
// erased before it.
struct ModelItem {
  std::u16string text;
  LParam data = 0;
  bool selected = false;
};

class ListModel {
 public:
  int add(const std::u16string& text) {
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), text,
        [](const std::u16string& t, const ModelItem& item) { return CompareNoCase(t, item.text) < 0; });
    return insert(static_cast<int>(at - items_.begin()), text);
  }
  int insert(int at, const std::u16string& text) {
    items_.insert(items_.begin() + at, ModelItem{text});
    return at;
  }
  void erase(int index) { items_.erase(items_.begin() + index); }
  int find(int start, const std::u16string& text, bool exact) const {
    const int count = static_cast<int>(items_.size());
    if (start < 0 || start >= count) start = count - 1;
    for (int step = 1; step <= count; ++step) {
      const int index = (start + step) % count;
      const std::u16string& candidate = items_[index].text;
      if (exact ? CompareNoCase(candidate, text) == 0 : StartsWithNoCase(candidate, text)) return index;
    }
    return -1;
  }
  int count() const { return static_cast<int>(items_.size()); }
  std::vector<ModelItem>& items() { return items_; }

 private:
  std::vector<ModelItem> items_;
};

class ListBoxModelTest : public ControlDialog {
 protected:
  std::u16string textAt(int index) const {
    std::u16string text(static_cast<std::size_t>(send(kList, LB_GETTEXTLEN, index)), u'\0');
    send(kList, LB_GETTEXT, index, reinterpret_cast<LParam>(text.data()));
    return text;
  }

  // An ASSERT here leaves just this function, so a wrong count stops the item loop before it reads
  // past either list.
  void expectSameItems(ListModel& model) const {
    ASSERT_EQ(send(kList, LB_GETCOUNT), model.count());
    // One slot more than the items keeps the array from being empty, and the resize then cuts it
    // to the number the list reports.
    std::vector<int> selected(static_cast<std::size_t>(model.count()) + 1, -1);
    selected.resize(static_cast<std::size_t>(
        send(kList, LB_GETSELITEMS, selected.size(), reinterpret_cast<LParam>(selected.data()))));
    std::vector<int> modelSelected;
    for (int i = 0; i < model.count(); ++i) {
      ASSERT_EQ(textAt(i), model.items()[i].text) << "item " << i;
      ASSERT_EQ(send(kList, LB_GETITEMDATA, i), model.items()[i].data) << "item " << i;
      if (model.items()[i].selected) modelSelected.push_back(i);
    }
    EXPECT_EQ(selected, modelSelected);
    EXPECT_EQ(send(kList, LB_GETSELCOUNT), static_cast<LResult>(modelSelected.size()));
  }
};

// Names from a few letters in both cases, so that equal texts, texts equal
// without regard to case and shared prefixes are common.
std::u16string RandomText(std::mt19937& random) {
  static constexpr char16_t letters[] = u"abAB\u00e5\u00c5 ";
  std::u16string text;
  const int length = static_cast<int>(random() % 5);
  // The modulus matches the seven letters and leaves out the terminator; lengths run from 0 to 4,
  // so empty texts occur too.
  for (int i = 0; i < length; ++i) text += letters[random() % 7];
  return text;
}

TEST_F(ListBoxModelTest, ManyItemsAnswerAsThePlainModel) {
  struct Case {
    const char* name;
    int insertAtIndexPercent;  // of the operations that add: LB_INSERTSTRING instead of LB_ADDSTRING
    int deletePercent;
    int steps;
  } cases[] = {
      {"sorted adds only", 0, 0, 1000},
      {"sorted adds and deletes", 0, 30, 1000},
      {"out of order after inserts at an index", 5, 20, 1000},
      {"sorted adds and deletes over many chunks", 0, 25, 12000},
      {"out of order over many chunks", 1, 20, 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open({Control(ControlKind::ListBox, kList, LBS_SORT | LBS_EXTENDEDSEL)});
    ListModel model;
    std::mt19937 random(7);
    for (int step = 0; step < c.steps; ++step) {
      const int roll = static_cast<int>(random() % 100);
      if (roll < c.deletePercent && model.count() > 0) {
        const int index = static_cast<int>(random() % static_cast<unsigned>(model.count()));
        model.erase(index);
        ASSERT_EQ(send(kList, LB_DELETESTRING, index), model.count());
        continue;
      }
      const std::u16string text = RandomText(random);
      int expected;
      LResult got;
      if (static_cast<int>(random() % 100) < c.insertAtIndexPercent) {
        const int at = static_cast<int>(random() % static_cast<unsigned>(model.count() + 1));
        expected = model.insert(at, text);
        got = sendText(kList, LB_INSERTSTRING, text.c_str(), at);
      } else {
        expected = model.add(text);
        got = sendText(kList, LB_ADDSTRING, text.c_str());
      }
      ASSERT_EQ(got, expected) << "step " << step;
      const LParam data = step;
      send(kList, LB_SETITEMDATA, expected, data);
      model.items()[expected].data = data;
      if (random() % 4 == 0) {
        send(kList, LB_SETSEL, 1, expected);
        model.items()[expected].selected = true;
      }
      // An item put out of the selection again, twice at times.
      if (random() % 8 == 0) {
        const int unselected = static_cast<int>(random() % static_cast<unsigned>(model.count()));
        for (int times = 0; times < 1 + static_cast<int>(random() % 2); ++times) send(kList, LB_SETSEL, 0, unselected);
        model.items()[unselected].selected = false;
      }
      if (step % 8 != 0) continue;
      const std::u16string probe = RandomText(random);
      const int start = static_cast<int>(random() % static_cast<unsigned>(model.count() + 2)) - 1;
      ASSERT_EQ(sendText(kList, LB_FINDSTRING, probe.c_str(), start), model.find(start, probe, false))
          << "step " << step;
      ASSERT_EQ(sendText(kList, LB_FINDSTRINGEXACT, probe.c_str(), start), model.find(start, probe, true))
          << "step " << step;
    }
    expectSameItems(model);
    close();
  }
}

// A long list filled at its end, chunk after chunk, then in random places,
// whole chunks in its middle emptied and removed, and the list filled again
// around the gap: every index still finds its item.
TEST_F(ListBoxModelTest, ChunksAddedAndRemovedKeepTheIndices) {
  open({Control(ControlKind::ListBox, kList, LBS_SORT | LBS_EXTENDEDSEL)});
  ListModel model;
  std::mt19937 random(5);
  const auto add = [&](int step) {
    // Numbered texts first, in order: each goes at the end.
    const std::u16string text = step < 3000 ? FormatW(u"%05d", step) : RandomText(random) + RandomText(random);
    const int index = model.add(text);
    ASSERT_EQ(sendText(kList, LB_ADDSTRING, text.c_str()), index) << "step " << step;
    send(kList, LB_SETITEMDATA, index, step);
    model.items()[index].data = step;
  };
  for (int step = 0; step < 3000; ++step) add(step);
  expectSameItems(model);
  for (int step = 3000; step < 4000; ++step) add(step);
  for (int removed = 0; removed < 1500; ++removed) {
    model.erase(1000);
    ASSERT_EQ(send(kList, LB_DELETESTRING, 1000), model.count());
  }
  for (int step = 4000; step < 5000; ++step) add(step);
  expectSameItems(model);
  for (int start : {-1, 999, 1000, 3499}) {
    const std::u16string probe = model.items()[static_cast<std::size_t>(start + 1)].text;
    EXPECT_EQ(sendText(kList, LB_FINDSTRINGEXACT, probe.c_str(), start), model.find(start, probe, true));
  }
}

// A combo box shares the items: the same texts in the same order.
TEST_F(ListBoxModelTest, SortedComboBoxOfManyItemsKeepsTheModelsOrder) {
  constexpr int kCombo = 21;
  open({Control(ControlKind::ComboBox, kCombo, CBS_DROPDOWNLIST | CBS_SORT)});
  ListModel model;
  std::mt19937 random(11);
  for (int step = 0; step < 1000; ++step) {
    const std::u16string text = RandomText(random);
    // Every add must return the model's index, so a wrong position fails at the step that caused
    // it.
    ASSERT_EQ(sendText(kCombo, CB_ADDSTRING, text.c_str()), model.add(text));
  }
  // Reads 11 samples, from index 0 to 970.
  for (int i = 0; i < model.count(); i += 97) {
    std::u16string text(static_cast<std::size_t>(send(kCombo, CB_GETLBTEXTLEN, i)), u'\0');
    send(kCombo, CB_GETLBTEXT, i, reinterpret_cast<LParam>(text.data()));
    EXPECT_EQ(text, model.items()[i].text);
    // Item i is searched last, so an equal text elsewhere is found before it.
    EXPECT_EQ(sendText(kCombo, CB_FINDSTRINGEXACT, text.c_str(), i), model.find(i, text, true));
  }
}

}  // namespace
}  // namespace plat::test
