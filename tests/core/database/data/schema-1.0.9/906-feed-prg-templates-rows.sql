-- The parameters of the animal kinds (a kind has those of its ancestors),
-- the root of the template groups, and the two templates the program comes
-- with: the broiler road of one flock batch (the demo starter, grower and
-- finisher) and the lactation stages of a dairy herd (rations of the
-- ration product 101 from the demo feeds, their requirements by the
-- factorial norms of equation system 1). Values are typical figures, for illustration only.
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (1, 2) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (2, 2) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (1, 3) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (2, 3) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (1, 4) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (2, 4) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (14, 4) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (8, 11) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (10, 11) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (11, 11) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (12, 11) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (13, 11) matching (RACION_PARAM_ID, BST_ID);
update or insert into RACION_PARAMS_BEAST (RACION_PARAM_ID, BST_ID) values (18, 13) matching (RACION_PARAM_ID, BST_ID);

update or insert into FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME) values (1, null, 0, 'Шаблоны кормовых программ') matching (FPTG_ID);
update or insert into FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME) values (2, 1, 10, 'Птица') matching (FPTG_ID);
update or insert into FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME) values (3, 1, 20, 'Крупный рогатый скот') matching (FPTG_ID);

update or insert into FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT) values (1, 2, 10, 25, null, 'Бройлеры: старт, рост, финиш', 'Бройлеры') matching (FPT_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (1, 1, 25, 2101, 0, 'Старт', 'Старт') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (2, 1, 25, 2102, 10, 'Рост', 'Рост') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (3, 1, 25, 2103, 20, 'Финиш', 'Финиш') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (1, 1, 0.45) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (1, 2, 40) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (2, 1, 1.4) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (2, 2, 75) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (3, 1, 2.6) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (3, 2, 90) matching (FPTI_ID, RACION_PARAM_ID);

update or insert into FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT) values (2, 3, 20, 11, 1, 'Дойное стадо: фазы лактации', 'Дойное стадо') matching (FPT_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (4, 2, 15, 101, 0, 'Раздой', 'Раздой') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (5, 2, 15, 101, 10, 'Середина лактации', 'Середина лактации') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (6, 2, 12, 101, 20, 'Конец лактации', 'Конец лактации') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) values (7, 2, 13, 101, 30, 'Сухостой', 'Сухостой') matching (FPTI_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 1, 620) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 8, 32) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 11, 45) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 12, 3.8) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 13, 3.1) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 14, 2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 1, 650) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 8, 30) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 10, 90) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 11, 150) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 12, 3.6) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 13, 3.2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (5, 14, 2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 1, 680) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 8, 18) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 10, 230) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 11, 280) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 12, 4.0) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 13, 3.4) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (6, 14, 2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 1, 700) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 8, 0) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 10, 250) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 14, 2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 18, 1) matching (FPTI_ID, RACION_PARAM_ID);

set generator FEED_PRG_TEMPLATE_GEN to 100;
set generator FEED_PRG_TPL_GROUPS_GEN to 100;
set generator FEED_PRG_TPL_ITEM_GEN to 100;
