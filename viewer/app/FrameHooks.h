// The main frame's modeless panels (values, information, materials) and the
// modal dialogs of its commands (value entry, result selection, geometry,
// labels, load case, options, PostScript, page set-up, working folder). Each
// function here is the one place where the frame, the view or the
// application reaches the window it names; the frame and its commands need
// nothing else.
#pragma once

#include "DialogChoices.h"

#include <string>
#include <vector>

class CMainFrame;
class wxUpdateUIEvent;
class wxWindow;
struct Legend;

// ---- Panels ---------------------------------------------------------------------
// Creates the three panels, hidden, with the frame as parent.
void PanelsCreate(CMainFrame& frame);
// After every redraw: values panel kept title and shown for result_shown 2
// or 3 (1: kept title, hidden), materials panel shown exactly for 0, the
// information window refreshed while it is shown.
void PanelsAfterRedraw(CMainFrame& frame, int result_shown);
// Titles of the values panel (flag 1: only the result label of vectors).
void ValuesPanelTexts(CMainFrame& frame, int result, const std::string& result_name,
                      const std::string& component_name, float min, float max, int flag);
void ValuesPanelLegend(CMainFrame& frame, const Legend& legend);
// The materials in order of first appearance.
void MaterialsPanelFill(CMainFrame& frame, const std::vector<int>& materials);
// The information window shown with its lines, or hidden (lines null).
void InfoPanelShow(CMainFrame& frame, const std::vector<std::string>* lines);
void InfoPanelRefill(CMainFrame& frame, const std::vector<std::string>& lines);
bool InfoPanelVisible(CMainFrame& frame);
// "Valores &numericos" (ID_VIEW_VALUES) and "&Materiales" (ID_VIEW_MATERIALS) and their states.
void ValuesPanelToggle(CMainFrame& frame);
void ValuesPanelUpdate(CMainFrame& frame, wxUpdateUIEvent& event);
void MaterialsPanelToggle(CMainFrame& frame);
void MaterialsPanelUpdate(CMainFrame& frame, wxUpdateUIEvent& event);
// Print preview begins (true) or ends: the values panel steps aside.
void PanelsPreview(CMainFrame& frame, bool entering);

// ---- Dialogs -----------------------------------------------------------------------
// Value entry with the prompt: true after OK with the text typed.
bool RunValueDialog(CMainFrame& frame, const std::string& prompt, std::string& answer);
// Result selection of the current step (nodal results; vector mode: vectors
// and matrices): true after OK with result and component indices (0-based)
// and, in vector mode, the "Color módulo" box.
bool RunResultDialog(CMainFrame& frame, bool vector_mode, int& result, int& component,
                     int& colour_by_modulus);
// The geometry record (DialogChoices.h) filled from the model; true after OK
// with the choices made (the caller works out the changes).
bool RunGeometryDialog(CMainFrame& frame, GeometryRecord& record);
// 0 cancelled, 1 OK with nothing chosen, 1002 no labels, 1003 nodes, 1004
// elements, 1005 nodes and elements, 1006 Gauss points.
int RunLabelsDialog(CMainFrame& frame);
// Load case and step; true after OK (the model's selection then changed).
bool RunLoadCaseDialog(CMainFrame& frame);
bool RunOptionsDialog(CMainFrame& frame, OptionsRecord& record);
// Printer 0 "Laser Writer II", 1 "Phaser II PXi", and the file name.
bool RunPostScriptDialog(CMainFrame& frame, int& printer, std::string& file);
bool RunPageSetupDialog(CMainFrame& frame, int& black_white, int& legend, int& strip, int& date);
// The working folder: true with a folder that exists.
bool RunWorkingFolderDialog(wxWindow* parent, std::string& path);

// ---- The panels as the drawing code reaches them ----------------------------------
// Each finds its panel in the main frame and does nothing without one.
// flag 1 (vectors): only the frame's result label, the result's name and units.
void legend_texts(int result, const std::string& result_name, const std::string& component_name,
                  double min, double max, int flag);
void values_panel_show(int show);
void values_panel_keep_title(int flag);
void materials_show(int show);
void info_refresh();
void info_show(int show);
