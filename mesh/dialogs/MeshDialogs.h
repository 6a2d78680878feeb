// Every dialog of the pre-processor.
#pragma once

#include "LibraryDialogs.h"
#include "MeshAboutDlg.h"
#include "ObjectDialogs.h"
#include "OptionDialogs.h"
#include "UnitDialogs.h"
