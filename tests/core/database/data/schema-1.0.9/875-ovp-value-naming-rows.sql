-- The delivered names of the cost items. Written so that the upgrade can
-- run them again, the generator raised past their keys.
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (1, '9d31e7f1-2322-5974-b716-e17b7de45472') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (1, 1, 'Стоимость сырья') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (2, 'db9c8c26-a064-58f3-9639-4a1b67b56dcb') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (2, 1, 'Затраты на производство') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (3, '5a51d598-5a72-5fd3-a19c-fd55f2681838') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (3, 1, 'Дополнительные затраты') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (4, '0d8b482c-babf-56c3-9165-b623b500a5ba') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (4, 1, 'Процент потерь') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (5, '5fb18153-06d7-5888-b04f-2187d99448c4') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (5, 1, 'Упаковка') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (6, '995d2875-9544-5c5a-b0d6-17375307b3c6') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (6, 1, 'Услуги') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (7, 'be12590c-22ea-56f7-8b44-81797fb1bbc9') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (7, 1, 'Процент по кредиту') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (8, '44e3209c-8b1d-5a9a-b9da-38d5a0294535') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (8, 1, 'Себестоимость') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (9, '31200ac1-dc10-56fa-9943-1514eecdf120') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (9, 1, 'Рентабельность') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (10, 'baee13f8-419c-51bc-b3b8-e8b5ea41ca49') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (10, 1, 'Цена без НДС') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (11, 'e1e922ab-db88-54bf-8707-e5c50280744b') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (11, 1, 'НДС') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (12, 'e8e27b9f-df52-5a5a-985a-a978ca894d73') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (12, 1, 'Цена реализации') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (13, 'c903e5aa-84b9-5dec-bf0d-d07cd9647e27') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (13, 1, 'Скидка') matching (OAVN_ID, LANG_ID);
update or insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (14, '160e3496-e22a-5d98-a5e8-96ebfd2ab0f5') matching (OAVN_ID);
update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (14, 1, 'Транспортные расходы') matching (OAVN_ID, LANG_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(OVP_ALG_VAL_NAMING_GEN, 0) < 14) then v = gen_id(OVP_ALG_VAL_NAMING_GEN, 14 - gen_id(OVP_ALG_VAL_NAMING_GEN, 0));
end^
set term ; ^
