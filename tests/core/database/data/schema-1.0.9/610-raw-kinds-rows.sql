-- Feed types and the shipped product kinds, in Russian and English.
update or insert into FEED_TYPES (FEED_TYPE_ID, GUID) values (1, '6d3d0adf-ea2f-5bf9-b1e8-a57918f85030') matching (FEED_TYPE_ID);
update or insert into FEED_TYPES (FEED_TYPE_ID, GUID) values (2, '3c5f19f4-8f22-503d-a5ee-54be7f4f77e5') matching (FEED_TYPE_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (1, 1, 'Концентрированные корма') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (1, 2, 'Concentrates') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (2, 1, 'Объёмистые корма') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (2, 2, 'Forages') matching (FEED_TYPE_ID, LANG_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (1, '07ad0a2d-090a-519f-96e7-51cc2a9a5d62') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (2, '8bac410d-4812-5473-a96e-222d9b3194d9') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (3, '74139be9-2127-53ab-bc7b-b4cf6202cab9') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (4, '40fadfb8-a14b-5a42-a0bc-a6df405874a0') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (5, '3ad3100a-8817-5bdb-b832-d05b4333379b') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (6, '5499f854-a6a9-5a70-b658-9049c9367052') matching (PROD_KIND_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (1, 1, 'Полнорационный комбикорм', 'Комбикорм') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (1, 2, 'Complete feed', 'Compound feed') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (2, 1, 'Комбикорм-концентрат', 'Концентрат') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (2, 2, 'Concentrate feed', 'Concentrate') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (3, 1, 'Белково-витаминно-минеральная добавка', 'БВМД') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (3, 2, 'Protein, vitamin and mineral supplement', 'PVMS') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (4, 1, 'Кормовая добавка', 'Добавка') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (4, 2, 'Feed additive', 'Additive') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (5, 1, 'Премикс', 'Премикс') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (5, 2, 'Premix', 'Premix') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (6, 1, 'Рацион', 'Рацион') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (6, 2, 'Ration', 'Ration') matching (PROD_KIND_ID, LANG_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(PROD_KINDS_GEN, 0) < 6) then v = gen_id(PROD_KINDS_GEN, 6 - gen_id(PROD_KINDS_GEN, 0));
end^
set term ; ^
