#pragma once
// A data asset holding only the names the authoring command should create.
#include "game/progression/upgrade_data_set.h"

class UpgradeDataScriptable : public UpgradeDataClass {};
