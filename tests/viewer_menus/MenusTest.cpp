// The drawing application's menus without a window: the tables as the bar
// shows them, the value prompts of "Opciones" with their limits, and the
// choice of load case and step over pages of steps. The drawing library
// runs on its recording device; the frame is a recorder.
#include "Contours.h"
#include "FrameLink.h"
#include "Graf.h"
#include "MenuTables.h"
#include "Modelo.h"
#include "RecordDevice.h"
#include "ScriptedPrompt.h"
#include "ViewerStrings.h"
#include "ViewerUtil.h"
#include "Widgets.h"
#include "drawlib.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// The fixture takes the frame's place: the link's callbacks record the button bar in bar and
// hidden, and feed the scripted answers to the value prompts. The menus and settings under test
// are globals, so SetUp gives them known values before each test.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompt.SetTable(ViewerString);
        graf_device = "record";
        // graficos is global and outlives a test, so the library is started only when no earlier
        // test in this process has done so, and after the device name is set.
        if (!graficos)
            init_graficos();
        install_menu_hooks();
        build_menus();
        FrameLink& link = frame_link();
        link = FrameLink();
        // The bar grows to reach the index shown, so a button that was skipped stays as an empty
        // label and fails the comparison.
        link.show_bar_button = [this](int i, const std::string& text) {
            if (static_cast<int>(bar.size()) <= i)
                bar.resize(static_cast<std::size_t>(i) + 1);
            bar[static_cast<std::size_t>(i)] = text;
        };
        // Hiding button i cuts the bar back to i labels. With 7 labels shown, hiding button 7 only
        // raises the count, while hiding button 3 would leave 3 labels.
        link.hide_bar_button = [this](int i) {
            if (i < static_cast<int>(bar.size()))
                bar.resize(static_cast<std::size_t>(i));
            ++hidden;
        };
        // An empty queue answers like Cancel, so a prompt that keeps asking ends once the typed
        // values run out. The question is noted first, so a cancelled prompt counts too.
        link.ask_value = [this](const std::string& question, std::string& answer) {
            asked.push_back(question);
            if (answers.empty())
                return false;
            answer = answers.front();
            answers.pop_front();
            return true;
        };
        colour_count = 228;
        line_count = 50;
        fixed_interval = 0;
    }
    // The callbacks hold this fixture's address, so the global link must drop them before the
    // fixture is destroyed.
    void TearDown() override { frame_link() = FrameLink(); }

    std::vector<std::string> bar;
    int hidden = 0;
    std::deque<std::string> answers;
    std::vector<std::string> asked;
    CScriptedPrompt prompt;
};

}  // namespace

TEST_F(MenusTest, EveryMenuShowsItsLabelsOnTheBar)
{
    const std::vector<std::pair<int, std::vector<std::string>>> expected = {
        {0, {"Abrir", "Postproceso", "Acerca de..", "Salir"}},
        {1, {"Geometría", "Zoom", "Escala original", "Escala anterior", "Etiquetas", "Mostrar vectores",
             "Isolíneas", "Isoáreas", "Estado de carga", "Postscript", "Opciones", "Atrás"}},
        {2, {"Malla", "Material", "Contorno", "Puntos de Gauss", "Deformada", "Mostrar", "Atrás"}},
        {3, {"Etiq. Nodos", "Etiq. elementos", "Nodos y elementos", "Puntos de Gauss", "Sin etiquetas", "Atrás"}},
        {7, {"Postscript", "Atrás"}},
        {8, {"Laser Writer II", "Phaser II PXi", "Atrás"}},
        {9, {"Original", "Atrás"}},
        {10, {"Color-Módulo", "Un color", "Atrás"}},
        {12, {"Nº de Colores", "Número de líneas", "Intervalos fijos", "Mostrar Info.", "Atrás"}},
    };
    for (const auto& [n, labels] : expected) {
        SCOPED_TRACE(n);
        bar.clear();
        hidden = 0;
        menus[n]->Show();
        EXPECT_EQ(labels, bar);
        // Buttons without an entry must each be hidden once, or labels of the previous menu would
        // stay visible.
        EXPECT_EQ(BAR_BUTTONS - static_cast<int>(labels.size()), hidden);
    }
    for (int n : {4, 5, 6, 11})
        EXPECT_EQ(0, menus[n]->count);
}

TEST_F(MenusTest, OnlySixteenEntriesReachTheBar)
{
    // Twenty entries go in, but the bar takes indexes 0 to 15, so "e15" is the last label and
    // "e16" to "e19" are dropped.
    Menu menu(20, 0.8f, 0.999f, 0.069f, 0.751f, 16, 16, 16);
    for (int a = 0; a < 20; ++a)
        menu.Add(0.803f, 0.995f, 0.7f, 0.737f, "e" + std::to_string(a), do_nada, 15, 7, 8, 0);
    menu.Show();
    ASSERT_EQ(16u, bar.size());
    EXPECT_EQ("e15", bar[15]);
}

TEST_F(MenusTest, AnEntryChangedAtRunTimeKeepsItsNewLabelAndAction)
{
    // Entry 3 of menu 12 starts as "Mostrar Info."; label and action are replaced together while
    // its position stays.
    set_menu_entry(12, 3, get_msg(93), do_atras);
    menus[12]->Show();
    EXPECT_EQ("Ocultar Info.", bar[3]);
    EXPECT_EQ(ACTION_LEAVE, menus[12]->entries[3]->RunAction());
}

TEST_F(MenusTest, ValuePromptsAskAgainOutsideTheirLimits)
{
    struct Case {
        int (*action)();
        std::vector<std::string> typed;
        int result;
        int colours, lines;
        float interval;
        size_t questions;
    };
    // A result of 255 means a value was accepted, 254 that the prompt was left empty or cancelled.
    // "229" is refused and "228" taken, hence two questions; "12 colores" is read as 12. An
    // accepted interval, even 0, sets both counts to 0, whereas an empty answer leaves the
    // settings alone.
    const Case cases[] = {
        {do_num_colores, {"229", "228"}, 255, 228, 50, 0.0f, 2},
        {do_num_colores, {"-1", "0"}, 255, 0, 50, 0.0f, 2},
        {do_num_colores, {"12 colores"}, 255, 12, 50, 0.0f, 1},
        {do_num_colores, {""}, 254, 228, 50, 0.0f, 1},
        {do_num_lineas, {"227", "226"}, 255, 228, 226, 0.0f, 2},
        {do_num_lineas, {"0"}, 255, 228, 0, 0.0f, 1},
        {do_intervalos, {"-0.5", "abc", "2.5"}, 255, 0, 0, 2.5f, 3},
        {do_intervalos, {"0"}, 255, 0, 0, 0.0f, 1},
        {do_intervalos, {""}, 254, 228, 50, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front());
        // Each case starts from the same settings, since an accepted value stays in the globals.
        colour_count = 228;
        line_count = 50;
        fixed_interval = 0;
        answers.assign(c.typed.begin(), c.typed.end());
        asked.clear();
        EXPECT_EQ(c.result, c.action());
        EXPECT_EQ(c.colours, colour_count);
        EXPECT_EQ(c.lines, line_count);
        EXPECT_FLOAT_EQ(c.interval, fixed_interval);
        EXPECT_EQ(c.questions, asked.size());
    }
    answers = {"300"};
    asked.clear();
    EXPECT_EQ(254, do_num_colores());  // asked again, then Cancel
    EXPECT_EQ("Nº de colores: <= 228", asked.front());
}

TEST_F(MenusTest, StepsOnTheSecondPageCountFromFourteen)
{
    Modelo& m = *create_modelo();
    free_modelo(m);
    m.puntos.resize(3);
    m.file_name = "model.dat";
    Analisis analysis;
    analysis.Set("Carga", 1, 20);
    for (int s = 0; s < 20; ++s)
        analysis.steps[static_cast<std::size_t>(s)].value = static_cast<float>(s + 1);
    analysis.BuildMenus();
    m.analyses.push_back(std::move(analysis));
    m.n_analyses = 1;
    m.analysis_menu.Add("Carga", MENU_STAY);
    add_back_entry(m.analysis_menu);
    // The first page holds 14 steps at positions 0 to 13, then "Más ..." at 14 and "Atrás" at 15;
    // the other 6 steps go to the second page.
    ASSERT_EQ(2u, m.analyses[0].step_menus.size());

    // Each menu run takes the next answer; the pages come one after the
    // other in one loop.
    std::deque<int> choices;
    std::vector<std::string> firstLabels;
    // This hook replaces the menu loop and pops one answer per menu run, so choices must hold an
    // answer for each menu that opens.
    viewer_hooks().run_menu = [&](const MenuModel& menu) {
        firstLabels.push_back(menu.items.empty() ? "" : menu.items.front().label);
        const int position = choices.front();
        choices.pop_front();
        return menu.Choose(position);
    };
    choices = {0, 14, 3};  // the analysis, "Más ...", the fourth step of page 2
    EXPECT_EQ(254, do_estado_carga());
    EXPECT_EQ(0, m.cur_analysis);
    // Position 3 on the second page is step 14 + 3 = 17, counted from 0.
    EXPECT_EQ(17, m.cur_step);
    EXPECT_EQ((std::vector<std::string>{"Carga", "1", "15"}), firstLabels);

    // "Atrás" on a page keeps the step.
    choices = {0, 15};
    EXPECT_EQ(254, do_estado_carga());
    EXPECT_EQ(0, m.cur_analysis);
    EXPECT_EQ(255, m.cur_step);  // selecting the analysis again drops the step
    // The test's hook refers to local variables, so the standard hooks must be back before the
    // function returns.
    install_menu_hooks();
    free_modelo(m);
}
