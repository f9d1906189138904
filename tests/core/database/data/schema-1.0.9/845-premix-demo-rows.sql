-- The demo premixes: carriers of amino acids and choline among the demo raw
-- materials, wheat bran as their filler, and two premix products (group 300,
-- kind 5) with their concentration in feed and their contents in the premix.
update RAW_DICT_RAW set PRIMARY_QLT_ID = 20, IS_PREMIX_SOURCE = 1 where RAW_ID = 2025;
update RAW_DICT_RAW set PRIMARY_QLT_ID = 22, IS_PREMIX_SOURCE = 1 where RAW_ID = 2026;
update RAW_DICT_RAW set PRIMARY_QLT_ID = 31, IS_PREMIX_SOURCE = 1 where RAW_ID = 2027;
update RAW_DICT_RAW set PRIMARY_QLT_ID = 88, IS_PREMIX_SOURCE = 1 where RAW_ID = 2029;
update RAW_DICT_RAW set IS_FILLER = 1 where RAW_ID = 2007;
-- The demo premixes of the compound feeds are premixes: their lines bring
-- the feed its biologically active substances.
update RAW_DICT_RAW set IS_PREMIX = 1 where RAW_ID in (2030, 2031, 2032, 2033);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2110, null, 'PMX_BR_AA', '5c23372d-cb7a-5389-8d46-99a78b8a3bd3') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2110, 1, 'Премикс для бройлеров 1 %: аминокислоты и холин', 'Премикс для бройлеров 1 %: аминокислоты и холин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2110, 2, 'Broiler premix 1 %: amino acids and choline', 'Broiler premix 1 %: amino acids and choline') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2110, 16, 211000, 1, 1, null, 0, 1, 1, 3, 0, 0, 0, 0, 1, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2110, 1, 'Премикс для бройлеров 1 %: аминокислоты и холин', 'Премикс для бройлеров 1 %: аминокислоты и холин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2110, 2, 'Broiler premix 1 %: amino acids and choline', 'Broiler premix 1 %: amino acids and choline') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2110, 300, 5, 211000, null, null, 25, 'ПМ-1', null, null, 'ввода в комбикорма для бройлеров в дозе 1 %', null, null, null, null) matching (RAW_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (135, 2110, 22, 25, 25, null, 1, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (136, 2110, 20, 15, 15, null, 1, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (137, 2110, 88, 50000, 50000, null, 1, 6) matching (PKGEN_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2111, null, 'PMX_PIG_AA', '5688dfd4-767b-5202-ad70-ddfabafd81bf') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2111, 1, 'Премикс для свиней 0,5 %: лизин и треонин', 'Премикс для свиней 0,5 %: лизин и треонин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2111, 2, 'Pig premix 0.5 %: lysine and threonine', 'Pig premix 0.5 %: lysine and threonine') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2111, 16, 211100, 1, 1, null, 0, 0.5, 1, 3, 0, 0, 0, 0, 1, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2111, 1, 'Премикс для свиней 0,5 %: лизин и треонин', 'Премикс для свиней 0,5 %: лизин и треонин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2111, 2, 'Pig premix 0.5 %: lysine and threonine', 'Pig premix 0.5 %: lysine and threonine') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2111, 300, 5, 211100, null, null, null, 'ПМ-2', null, null, 'ввода в комбикорма для свиней в дозе 0,5 %', null, null, null, null) matching (RAW_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (138, 2111, 20, 30, 30, null, 1, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (139, 2111, 31, 10, 10, null, 1, 4) matching (PKGEN_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(RAW_DICT_GEN, 0) < 2111) then v = gen_id(RAW_DICT_GEN, 2111 - gen_id(RAW_DICT_GEN, 0));
  if (gen_id(PRODQREQ_GEN, 0) < 139) then v = gen_id(PRODQREQ_GEN, 139 - gen_id(PRODQREQ_GEN, 0));
end^
set term ; ^
