#include "ui/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace bulex::ui::test {
namespace {

// The title label names the version given to project() in CMake, not one written in the code.
TEST(AboutWindowTest, TitleShowsTheProjectVersion) {
    const AboutWindow about;
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.constFirst()->text(), QString("Булекс ") + BULEX_PROJECT_VERSION);
}

}  // namespace
}  // namespace bulex::ui::test
