<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later
     Copyright (C) 2026 Kelvaro developers -->
<TS version="2.1" language="fr">
</TS>
