// The coordinates around an exported board diagram.
#pragma once

enum FrameType : int { FRAME_LOWER_CASE = 0, FRAME_UPPER_CASE = 1, FRAME_NONE = 2 };
