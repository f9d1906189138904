/* The upgrade script of the program's databases.                                      */
/*                                                                                      */
/* A database made by an earlier version of the program is brought to the structure    */
/* that sql/create/ builds for a new database. The script holds one section per        */
/* earlier release. A section starts with a one-line comment that names the release    */
/* it upgrades from: "v." and the major, minor and release numbers followed by ".1".   */
/* The upgrade runs every line after the header of the database's release up to the   */
/* end of the file, so the sections of all later releases follow in order.             */
/*                                                                                      */
/* Rules for a section (see also tests/core/database/DBUpgradeTest.cpp):               */
/*  - a change of sql/create/ raises the program's release number (CMakeLists.txt)     */
/*    and appends the section of the release being left, with the same objects         */
/*  - statements may meet objects that exist already: creating them again is a soft    */
/*    error, rows are written with "update or insert" or "where not exists"            */
/*  - new columns go to the end of their table, in sql/create/ as well                 */
/*  - a semicolon ends a statement wherever it stands: comments and literals hold     */
/*    none (ascii_char(59) stands for one in a literal)                                 */
/*  - the file ends with the last statement's line                                     */

/* v.1.0.0.1 : release 1.0.0 to 1.0.1, users, groups, privileges and folder access lists */
create generator USERS_GEN;
create generator USER_PRIVILEGES_GEN;

create table USERS (
  USER_ID ID primary key,
  USER_NAME varchar(16) not null,
  IS_GROUP smallint default 0 not null,
  DESCRIPTION varchar(128),
  USER_PWD varchar(160),
  constraint CHK_USERS_IS_GROUP check (IS_GROUP in (0, 1))
);
create unique index UX_USERS_NAME on USERS computed by (lower(USER_NAME));

create table USERS_GROUPS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  GROUP_ID ID references USERS (USER_ID) on delete cascade,
  constraint PK_USERS_GROUPS primary key (USER_ID, GROUP_ID)
);

create table PRIVILEGES_DCT (
  PRIVILEGE_ID ID primary key,
  PRIVILEGE_NAME varchar(64) not null,
  DESCRIPTION varchar(255),
  POSSIBLE_ACCESS integer not null,
  constraint UQ_PRIVILEGES_DCT_NAME unique (PRIVILEGE_NAME)
);

create table USER_PRIVILEGES (
  USER_PRIVILEGE_ID ID primary key,
  USER_ID ID references USERS (USER_ID) on delete cascade,
  PRIVILEGE_ID ID references PRIVILEGES_DCT (PRIVILEGE_ID) on delete cascade,
  ACCESS smallint not null,
  constraint UQ_USER_PRIVILEGES unique (USER_ID, PRIVILEGE_ID)
);

create table DOC_GROUPS_ACL (
  USER_ID ID,
  DOC_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_DOC_GROUPS_ACL primary key (USER_ID, DOC_GROUP_ID)
);
create table FEED_PRG_GROUPS_ACL (
  USER_ID ID,
  FP_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_FEED_PRG_GROUPS_ACL primary key (USER_ID, FP_GROUP_ID)
);
create table HOT_RAW_LISTS_ACL (
  USER_ID ID,
  HOT_RAW_LIST_ID ID,
  ACCESS smallint not null,
  constraint PK_HOT_RAW_LISTS_ACL primary key (USER_ID, HOT_RAW_LIST_ID)
);

/* The built-in members, kept as they are when the database has them */
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 1, 'admin', 0, 'Администратор' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 1);
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 2, 'Администраторы', 1, 'Группа администраторов' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 2);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(USERS_GEN, 0) < 2) then
    v = gen_id(USERS_GEN, 2 - gen_id(USERS_GEN, 0));
end^
set term ; ^

/* The privilege catalogue belongs to the program: its rows are written anew */
update or insert into PRIVILEGES_DCT values (1, 'program_settings', 'Настройки программы', 16457) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (2, 'db_administration', 'Администрирование БД', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (3, 'report_setting', 'Настройка отчетов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (4, 'editable_external_id', 'Изменение внешних кодов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (5, 'visibility_rcp_prices', 'Просмотр цен в рецептах', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (6, 'export_price_lists', 'Экспорт прайс-листов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (7, 'export_raw_prices', 'Экспорт цен сырья', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (8, 'export_rcp_prices', 'Экспорт цен рецептов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (9, 'export_clients', 'Экспорт клиентов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (101, 'TfmSecurityMember', 'Пользователи и группы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (102, 'TfmPriceList', 'Прайс-листы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (103, 'TfmTechEditor', 'Технологические схемы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (104, 'TfmTechViewEquipment', 'Технологическое оборудование', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (105, 'TfmVariatNutDct', 'Вариабельность питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (106, 'TfmMixedFeedQltCertEditor', 'Анализы комбикормов и рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (107, 'TfmPremixQltCertEditor', 'Анализы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (108, 'TfmFeedPrgList', 'Кормовые программы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (109, 'TfmRacionPrgList', 'Программы рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (110, 'TfmPremixPrgList', 'Программы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (111, 'TfmRcpListBrowser', 'Архив рецептов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (112, 'TfmRacionListBrowser', 'Архив рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (113, 'TfmPrmxListBrowser', 'Архив премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (114, 'TfmConcListBrowser', 'Архив концентратов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (115, 'TfmRawDict', 'Справочник сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (116, 'TfmRcpProdDict', 'Справочник продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (117, 'TfmQltDict', 'Справочник показателей питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (118, 'TfmAltQltGroupsDict', 'Альтернативные группы показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (119, 'TfmClientsDct', 'Справочник клиентов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (120, 'TfmProdKindsDct', 'Виды продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (121, 'TfmRawInputNorms', 'Нормы ввода сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (122, 'TfmCurrencyDct', 'Справочник валют', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (123, 'TfmPackingTypesDct', 'Виды упаковки', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (124, 'TfmRcpProdTypesDct', 'Типы продукции', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (125, 'TfmLibMethods', 'Методы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (126, 'TfmQMBookEditor', 'Книги формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (127, 'TfmRacionEQSysEditor', 'Системы уравнений рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (128, 'TfmFeedPrgTplDict', 'Шаблоны кормовых программ', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (129, 'TfmFermentAddMXDict', 'Матрицы ферментов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (130, 'TfmPhytaseTensorDict', 'Тензоры фитазы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (131, 'TfmRacionProdDict', 'Продукты рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (132, 'TfmMeasureDct', 'Единицы измерения', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (133, 'TfmPrmxProdDict', 'Продукты премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (134, 'TfmQMBooks', 'Список книг формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (135, 'TfmRacionEQSystems', 'Список систем уравнений', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (136, 'TfmBookBrowser', 'Книги', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (137, 'TfmBirdsGroupsBrowser', 'Группы птицы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (138, 'TfmAnalysisByRcp', 'Анализы по рецепту', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (139, 'TfmCalcVariation', 'Расчет вариабельности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (140, 'TfmSetUncertaintyQM', 'Неопределенность показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (141, 'TfmTechDozatorFixRaw', 'Закрепление сырья за дозаторами', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (142, 'TfmRcpPercent', 'Проценты сырья в рецептах', 18505) matching (PRIVILEGE_ID);

/* The application object: list versions, the raw-loss flag, work tables, recipe statuses, equation systems */
create generator VER_RCPLIST_GEN;
create generator VER_CONCLIST_GEN;
create generator VER_RACIONLIST_GEN;
create generator VER_PREMIXLIST_GEN;
create generator VER_FEEDPRG_GEN;
create generator VER_PREMIX_GEN;
create generator VER_RACIONPRG_GEN;
create generator VER_RAW_DICT_GEN;
create generator VER_PROD_DICT_GEN;
create generator VER_QLT_DICT_GEN;
create generator VER_PRICE_LIST_GEN;

/* The raw-loss flag starts on, but only where this run creates it */
set term ^ ;
execute block as
begin
  if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'PCT_LOST_BY_RAW')) then
    rdb$set_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW', 1);
end^
set term ; ^
create generator PCT_LOST_BY_RAW;
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (rdb$get_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW') = '1') then
    v = gen_id(PCT_LOST_BY_RAW, 1 - gen_id(PCT_LOST_BY_RAW, 0));
end^
set term ; ^

create generator TTBL_ISSUE_GEN;
create table TTBL_IDLIST (
  ISSUE ID,
  DID ID
);
create index IX_TTBL_IDLIST_ISSUE on TTBL_IDLIST (ISSUE);
create table TTBL_ACC (
  ISSUE ID,
  ID ID,
  VAL double precision
);
create index IX_TTBL_ACC_ISSUE on TTBL_ACC (ISSUE);

create table RCP_STATUS_LIST (
  RSL_ID ID primary key,
  NAME varchar(64) not null
);
insert into RCP_STATUS_LIST select 0, 'В работе' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 0);
insert into RCP_STATUS_LIST select 30, 'Утвержден' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 30);
insert into RCP_STATUS_LIST select 40, 'В производстве' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 40);
create view V_RCPSTATUSLIST (RSL_ID, NAME) as
  select RSL_ID, NAME from RCP_STATUS_LIST;

create table RACION_SCRIPT_EQ_SYS (
  RSES_ID ID primary key,
  RSES_NAME varchar(64) not null,
  COMMENT varchar(1000)
);
create view V_RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) as
  select RSES_ID, RSES_NAME, COMMENT from RACION_SCRIPT_EQ_SYS;

/* The sign-in switch of a database that has none: off, with its integrity value */
update APP$VERSION set STATUS_SW = 0, DATE_GS = current_date where STATUS_SW is null and FSS_COUNT is null;
update APP$VERSION set FSS_COUNT = cast(hash('STATUS_SW=' || coalesce(cast(STATUS_SW as varchar(11)), '') ||
  ascii_char(59) || 'DATE_GS=' || coalesce(cast(cast(DATE_GS as date) as varchar(10)), '')) as varchar(64)) where FSS_COUNT is null;

/* v.1.0.1.1 : release 1.0.1 to 1.0.2, reference dictionaries: units of measure, animal kinds, nutrients */
/* and their groups, alternative groups, guaranteed lists, currencies, feed types and product kinds */

/* Reference dictionaries: units of measure with their conversion */
/* coefficients, animal kinds and the kinds of each user, nutrient groups */
/* and nutrients, alternative nutrient groups, guaranteed nutrient lists and */
/* currencies. */
/* Texts that users see are kept per language in <TABLE>_LNG tables. The */
/* views V_<TABLE> show them in the connection's data language, else in its */
/* default data language, else in the base language 1, and are writable: */
/* a text written through a view is stored for the data language. */

set term ^ ;
create function F_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DATA_LANG_ID') as integer), 1);
end^
create function F_DEFAULT_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DEFAULT_DATA_LANG_ID') as integer), 1);
end^
set term ; ^

/* Units of measure. MEASURE_TYPE: 0 unknown, 1 absolute (amounts), 2 */
/* relative (contents per mass). A coefficient k of (A, B) converts a value */
/* in A into B (value x k). Each pair is stored once, in one direction. */
create table MEA_DICT (
  MEASURE_ID ID primary key,
  MEASURE_TYPE smallint default 0 not null,
  ROUND_DIGITS smallint default 2 not null,
  GUID char(36),
  constraint CHK_MEA_DICT_TYPE check (MEASURE_TYPE in (0, 1, 2))
);
create table MEA_DICT_LNG (
  MEASURE_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  LANG_ID ID,
  MEASURE_NAME varchar(64),
  MEASURE_NAME_RPT varchar(64),
  constraint PK_MEA_DICT_LNG primary key (MEASURE_ID, LANG_ID)
);
create view V_MEA_DICT (MEASURE_ID, MEASURE_NAME, MEASURE_NAME_RPT, MEASURE_TYPE, ROUND_DIGITS, GUID) as
  select m.MEASURE_ID, coalesce(l.MEASURE_NAME, d.MEASURE_NAME, b.MEASURE_NAME),
    coalesce(l.MEASURE_NAME_RPT, d.MEASURE_NAME_RPT, b.MEASURE_NAME_RPT), m.MEASURE_TYPE, m.ROUND_DIGITS, m.GUID
  from MEA_DICT m
  left join MEA_DICT_LNG l on l.MEASURE_ID = m.MEASURE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join MEA_DICT_LNG d on d.MEASURE_ID = m.MEASURE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join MEA_DICT_LNG b on b.MEASURE_ID = m.MEASURE_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_MEA_DICT_BI for V_MEA_DICT before insert as
begin
  insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID)
    values (new.MEASURE_ID, coalesce(new.MEASURE_TYPE, 0), coalesce(new.ROUND_DIGITS, 2), new.GUID);
  insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
    values (new.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT);
end^
create trigger V_MEA_DICT_BU for V_MEA_DICT before update as
begin
  update MEA_DICT set MEASURE_TYPE = new.MEASURE_TYPE, ROUND_DIGITS = new.ROUND_DIGITS,
    GUID = new.GUID where MEASURE_ID = old.MEASURE_ID;
  if (new.MEASURE_NAME is distinct from old.MEASURE_NAME or new.MEASURE_NAME_RPT is distinct from old.MEASURE_NAME_RPT) then
    update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
      values (old.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT) matching (MEASURE_ID, LANG_ID);
end^
create trigger V_MEA_DICT_BD for V_MEA_DICT before delete as
begin
  delete from MEA_DICT where MEASURE_ID = old.MEASURE_ID;
end^
set term ; ^

create table MEA_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);
create unique index UX_MEA_CONV_COEFFS_PAIR on MEA_CONV_COEFFS
  computed by (minvalue(MEASURE_ID_FROM, MEASURE_ID_TO) || '-' || maxvalue(MEASURE_ID_FROM, MEASURE_ID_TO));
create table MEA_TYPE_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_TYPE_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_TYPE_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_TYPE_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);

/* Animal kinds: one tree below kind 1. ECONOMIC_TPL holds the economic */
/* worksheet template of the kinds that have one (24, 25, 3 and 4). */
create table BEAST (
  BST_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  LONG_NAME varchar(255),
  GUID char(36),
  ECONOMIC_TPL blob sub_type binary
);
create table BEAST_LNG (
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  LANG_ID ID,
  NAME varchar(100),
  constraint PK_BEAST_LNG primary key (BST_ID, LANG_ID)
);
create view V_BEAST (BST_ID, PARENT, SEQUENCE_ID, NAME, LONG_NAME, GUID, ECONOMIC_TPL) as
  select k.BST_ID, k.PARENT, k.SEQUENCE_ID, coalesce(l.NAME, d.NAME, b.NAME), k.LONG_NAME, k.GUID, k.ECONOMIC_TPL
  from BEAST k
  left join BEAST_LNG l on l.BST_ID = k.BST_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join BEAST_LNG d on d.BST_ID = k.BST_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join BEAST_LNG b on b.BST_ID = k.BST_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_BEAST_BI for V_BEAST before insert as
begin
  insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID, ECONOMIC_TPL)
    values (new.BST_ID, new.PARENT, new.SEQUENCE_ID, new.LONG_NAME, new.GUID, new.ECONOMIC_TPL);
  insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (new.BST_ID, F_DATA_LANG_ID(), new.NAME);
end^
create trigger V_BEAST_BU for V_BEAST before update as
begin
  update BEAST set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID, LONG_NAME = new.LONG_NAME,
    GUID = new.GUID, ECONOMIC_TPL = new.ECONOMIC_TPL where BST_ID = old.BST_ID;
  if (new.NAME is distinct from old.NAME) then
    update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (old.BST_ID, F_DATA_LANG_ID(), new.NAME)
      matching (BST_ID, LANG_ID);
end^
create trigger V_BEAST_BD for V_BEAST before delete as
begin
  delete from BEAST where BST_ID = old.BST_ID;
end^

/* The tree below a kind, each kind before its children, children in their */
/* order. LVL is the depth of the kind asked for, and a broken tree cannot make */
/* the recursion run away. */
create procedure SP_SEL_BEAST_GROUPS (ROOT_ID integer, LVL integer)
returns (BST_ID integer, PARENT integer, SEQUENCE_ID integer, NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select BST_ID, PARENT, SEQUENCE_ID, NAME from V_BEAST where BST_ID = :ROOT_ID
    into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
    suspend;
  if (LVL < 100) then
    for select BST_ID from BEAST where PARENT = :ROOT_ID and BST_ID <> :ROOT_ID order by SEQUENCE_ID, BST_ID
      into :CHILD_ID do
      for select BST_ID, PARENT, SEQUENCE_ID, NAME from SP_SEL_BEAST_GROUPS(:CHILD_ID, :LVL + 1)
        into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
        suspend;
end^
set term ; ^

/* The animal kinds assigned to each program user or group. */
create table USER_BEASTS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_USER_BEASTS primary key (USER_ID, BST_ID)
);

/* Nutrient groups: one tree below group 1. */
create table QLT_GROUPS (
  QLT_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_GROUPS_LNG (
  QLT_GROUP_ID ID references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  LANG_ID ID,
  QLT_GROUP_NAME varchar(100),
  constraint PK_QLT_GROUPS_LNG primary key (QLT_GROUP_ID, LANG_ID)
);
create view V_QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME, GUID) as
  select g.QLT_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.QLT_GROUP_NAME, d.QLT_GROUP_NAME, b.QLT_GROUP_NAME), g.GUID
  from QLT_GROUPS g
  left join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_GROUPS_LNG d on d.QLT_GROUP_ID = g.QLT_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_GROUPS_LNG b on b.QLT_GROUP_ID = g.QLT_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_GROUPS_BI for V_QLT_GROUPS before insert as
begin
  insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID)
    values (new.QLT_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.GUID);
  insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
    values (new.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME);
end^
create trigger V_QLT_GROUPS_BU for V_QLT_GROUPS before update as
begin
  update QLT_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID,
    GUID = new.GUID where QLT_GROUP_ID = old.QLT_GROUP_ID;
  if (new.QLT_GROUP_NAME is distinct from old.QLT_GROUP_NAME) then
    update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
      values (old.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME) matching (QLT_GROUP_ID, LANG_ID);
end^
create trigger V_QLT_GROUPS_BD for V_QLT_GROUPS before delete as
begin
  delete from QLT_GROUPS where QLT_GROUP_ID = old.QLT_GROUP_ID;
end^
create procedure SP_SEL_QLT_GROUPS (ROOT_ID integer, LVL integer)
returns (QLT_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, QLT_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from V_QLT_GROUPS where QLT_GROUP_ID = :ROOT_ID
    into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select QLT_GROUP_ID from QLT_GROUPS where PARENT = :ROOT_ID and QLT_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, QLT_GROUP_ID
      into :CHILD_ID do
      for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from SP_SEL_QLT_GROUPS(:CHILD_ID, :LVL + 1)
        into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
        suspend;
end^
set term ; ^

/* Nutrients (quality indicators). Every value of a nutrient is stored in */
/* its base unit MEASURE_ID, while RACION_MEASURE_ID and PREMIX_MEASURE_ID are the */
/* units of rations and premixes (0 or null: the base unit). A name is */
/* unique within its language. */
create table QLT_DICT (
  QLT_ID ID primary key,
  MEASURE_ID ID references MEA_DICT (MEASURE_ID),
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID),
  SEQUENCE_ID INT_WNULL,
  EXTERNAL_ID varchar(64),
  IS_TRACE_ELEMENT smallint default 0 not null,
  ROUND_DIGITS_MF smallint default 2 not null,
  ROUND_DIGITS_RACION smallint default 2 not null,
  ROUND_DIGITS_PRMX smallint default 2 not null,
  RACION_MEASURE_ID INT_WNULL,
  PREMIX_MEASURE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_DICT_LNG (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  LANG_ID ID,
  QLT_NAME varchar(150),
  QLT_SHORT_NAME varchar(64),
  QLT_NAME_RPT varchar(150),
  QLT_SHORT_NAME_RPT varchar(64),
  constraint PK_QLT_DICT_LNG primary key (QLT_ID, LANG_ID)
);
create unique index UX_QLT_DICT_LNG_NAME on QLT_DICT_LNG (LANG_ID, QLT_NAME);
create view V_QLT_DICT (QLT_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT, MEASURE_ID, EXTERNAL_ID,
    QLT_GROUP_ID, SEQUENCE_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX,
    RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) as
  select q.QLT_ID, coalesce(l.QLT_NAME, d.QLT_NAME, b.QLT_NAME), coalesce(l.QLT_SHORT_NAME, d.QLT_SHORT_NAME, b.QLT_SHORT_NAME),
    coalesce(l.QLT_NAME_RPT, d.QLT_NAME_RPT, b.QLT_NAME_RPT), coalesce(l.QLT_SHORT_NAME_RPT, d.QLT_SHORT_NAME_RPT, b.QLT_SHORT_NAME_RPT),
    q.MEASURE_ID, q.EXTERNAL_ID, q.QLT_GROUP_ID, q.SEQUENCE_ID, q.IS_TRACE_ELEMENT, q.ROUND_DIGITS_MF,
    q.ROUND_DIGITS_RACION, q.ROUND_DIGITS_PRMX, q.RACION_MEASURE_ID, q.PREMIX_MEASURE_ID, q.GUID
  from QLT_DICT q
  left join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_DICT_LNG d on d.QLT_ID = q.QLT_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_DICT_LNG b on b.QLT_ID = q.QLT_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_DICT_BI for V_QLT_DICT before insert as
begin
  insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF,
      ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID)
    values (new.QLT_ID, new.MEASURE_ID, new.QLT_GROUP_ID, new.SEQUENCE_ID, new.EXTERNAL_ID,
      coalesce(new.IS_TRACE_ELEMENT, 0), coalesce(new.ROUND_DIGITS_MF, 2), coalesce(new.ROUND_DIGITS_RACION, 2),
      coalesce(new.ROUND_DIGITS_PRMX, 2), new.RACION_MEASURE_ID, new.PREMIX_MEASURE_ID, new.GUID);
  insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
    values (new.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT);
end^
create trigger V_QLT_DICT_BU for V_QLT_DICT before update as
begin
  update QLT_DICT set MEASURE_ID = new.MEASURE_ID, QLT_GROUP_ID = new.QLT_GROUP_ID,
    SEQUENCE_ID = new.SEQUENCE_ID, EXTERNAL_ID = new.EXTERNAL_ID, IS_TRACE_ELEMENT = coalesce(new.IS_TRACE_ELEMENT, 0),
    ROUND_DIGITS_MF = coalesce(new.ROUND_DIGITS_MF, 2), ROUND_DIGITS_RACION = coalesce(new.ROUND_DIGITS_RACION, 2),
    ROUND_DIGITS_PRMX = coalesce(new.ROUND_DIGITS_PRMX, 2), RACION_MEASURE_ID = new.RACION_MEASURE_ID,
    PREMIX_MEASURE_ID = new.PREMIX_MEASURE_ID, GUID = new.GUID
    where QLT_ID = old.QLT_ID;
  if (new.QLT_NAME is distinct from old.QLT_NAME or new.QLT_SHORT_NAME is distinct from old.QLT_SHORT_NAME or
      new.QLT_NAME_RPT is distinct from old.QLT_NAME_RPT or new.QLT_SHORT_NAME_RPT is distinct from old.QLT_SHORT_NAME_RPT) then
    update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
      values (old.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT)
      matching (QLT_ID, LANG_ID);
end^
create trigger V_QLT_DICT_BD for V_QLT_DICT before delete as
begin
  delete from QLT_DICT where QLT_ID = old.QLT_ID;
end^
set term ; ^

/* The animal kinds a nutrient applies to (none: every kind). */
create table QLT_BEAST (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_QLT_BEAST primary key (QLT_ID, BST_ID)
);

/* Alternative nutrient groups: named sets of nutrients, filed in a tree of */
/* folders below folder 1. Set names are unique. */
create table ALT_QLT_GROUPS_TREE (
  AQGT_ID ID primary key,
  AQGT_PARENT_ID INT_WNULL,
  AQGT_NAME varchar(150) not null
);
create view V_ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) as
  select AQGT_ID, AQGT_PARENT_ID, AQGT_NAME from ALT_QLT_GROUPS_TREE;
create table ALT_QLT_GROUPS_DCT (
  AQG_ID ID primary key,
  AQGT_ID INT_WNULL,
  AQG_NAME varchar(150) not null,
  constraint UQ_ALT_QLT_GROUPS_DCT_NAME unique (AQG_NAME)
);
create view V_ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) as
  select AQG_ID, AQGT_ID, AQG_NAME from ALT_QLT_GROUPS_DCT;
create table ALT_QLT_GROUPS_DCT_ITEMS (
  AQG_ID ID references ALT_QLT_GROUPS_DCT (AQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  constraint PK_ALT_QLT_GROUPS_DCT_ITEMS primary key (AQG_ID, QLT_ID)
);

/* Guaranteed nutrient lists of products: IS_ADDITIONAL_QLT 0 for the */
/* guaranteed part, 1 for the additional part. */
create table GUARANTED_QLT_GROUPS (
  GQG_ID ID primary key,
  GQG_NAME varchar(150) not null
);
create table GUARANTED_QLT_LIST (
  GQG_ID ID references GUARANTED_QLT_GROUPS (GQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  IS_ADDITIONAL_QLT smallint default 0 not null,
  constraint PK_GUARANTED_QLT_LIST primary key (GQG_ID, QLT_ID),
  constraint CHK_GUARANTED_QLT_LIST_ADD check (IS_ADDITIONAL_QLT in (0, 1))
);

/* Currencies: EXCHANGE_RATE is the value of one unit in the primary */
/* currency 1. */
create table CURRENCY_DCT (
  CURRENCY_ID ID primary key,
  CURRENCY_NAME varchar(64) not null,
  CURRENCY_SHORT_NAME varchar(16),
  EXCHANGE_RATE double precision default 1 not null,
  constraint CHK_CURRENCY_DCT_RATE check (EXCHANGE_RATE > 0)
);

/* The rows the program relies on (units, animal kinds, nutrient groups and */
/* nutrients with the fixed roles, currency 1) and the nutrients of the demo */
/* data set, with Russian (language 1) and English (language 2) texts. */
/* Written with "update or insert", so that the upgrade can run them again. */

/* Units of measure. Unit 5 is the international-unit counterpart of g/t: */
/* 1 thousand IU per kg = 1 million IU per tonne = 1 IU per gram, so that a */
/* value in unit 5 or 6 times 1e-6 is the activity of a carrier, and one kg of */
/* a ration brings the value in thousand IU. */
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (1, 2, 2, '7bda1b80-99ec-5a0d-84af-1d2b5bd45679') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (2, 2, 1, '033e03a6-0c16-565f-893b-1c14375aa53c') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (3, 2, 2, '20f75b62-02cc-54bb-b781-c217a45afd7b') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (4, 2, 2, '048102a0-7582-576f-bec7-6271d22a6e74') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (5, 2, 2, '9858bdec-6394-518d-bf4f-46537292b613') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (6, 2, 2, 'cb9f19c9-2e20-54f9-b86e-d4f05bf0950e') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (7, 2, 1, '627e2001-8a33-5eab-9f16-2a8dcedbfe92') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (8, 2, 2, '2cc3fee2-65a6-5abf-8528-e7589d30b377') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (9, 2, 0, '5ca46b88-b6a8-56b2-94b7-bcd87f3fa3dc') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (10, 2, 1, '2641f1db-0ee2-58fb-b2b7-9e330f6da04a') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (11, 2, 2, 'f1a54a9a-0b4d-541a-846e-3cfc6a521d6a') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (12, 2, 1, '7068c35d-62de-5238-8794-b384d36d05dd') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (13, 2, 2, 'e6110b0d-9f24-5ed8-9c5d-4688b89200f2') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (14, 1, 2, 'ed344316-d338-5c2b-9b33-39e687b5f8bb') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (15, 1, 1, '0882b751-b0b5-584d-9969-963c3cbcdf02') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (16, 2, 2, 'e887b686-1ccd-5ae8-ae5d-8812dd16788b') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (17, 2, 0, 'ee8ded0b-8096-5432-94d3-37d3279a5db7') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (18, 1, 1, '466fcb88-bf6f-58c6-9040-c92609434fbc') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (19, 1, 2, '42ebed20-f372-5eb9-9f33-419412d1ccd2') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (20, 2, 2, 'e80aa58f-7790-5860-9092-ac048bfdc1f1') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (21, 1, 2, '0416318e-9240-5ef3-a46a-431eb160fa32') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (22, 2, 2, '422b404a-887a-5e88-947a-02addf6041be') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (23, 1, 0, 'cd2c0865-50af-5586-b8e4-702c5d75b4e0') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (26, 2, 0, '30298555-9de7-51b5-8ac7-4e4d51478ee0') matching (MEASURE_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (1, 1, 'к.ед./100 кг', 'к.ед./100 кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (1, 2, 'FU/100 kg', 'FU/100 kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (2, 1, 'ккал/100 г', 'ккал/100 г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (2, 2, 'kcal/100 g', 'kcal/100 g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (3, 1, 'МДж/кг', 'МДж/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (3, 2, 'MJ/kg', 'MJ/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (4, 1, '%', '%') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (4, 2, '%', '%') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (5, 1, 'тыс. МЕ/кг', 'тыс. МЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (5, 2, 'thous. IU/kg', 'thous. IU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (6, 1, 'мг/кг', 'мг/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (6, 2, 'mg/kg', 'mg/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (7, 1, 'мэкв/кг', 'мэкв/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (7, 2, 'meq/kg', 'meq/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (8, 1, 'мэкв/100 г', 'мэкв/100 г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (8, 2, 'meq/100 g', 'meq/100 g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (9, 1, 'ккал/кг', 'ккал/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (9, 2, 'kcal/kg', 'kcal/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (10, 1, 'г/кг СВ', 'г/кг СВ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (10, 2, 'g/kg DM', 'g/kg DM') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (11, 1, 'ЭКЕ/кг', 'ЭКЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (11, 2, 'EFU/kg', 'EFU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (12, 1, 'г/кг', 'г/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (12, 2, 'g/kg', 'g/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (13, 1, 'ед.', 'ед.') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (13, 2, 'units', 'units') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (14, 1, 'кг', 'кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (14, 2, 'kg', 'kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (15, 1, 'г', 'г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (15, 2, 'g', 'g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (16, 1, 'млн МЕ/т', 'млн МЕ/т') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (16, 2, 'mln IU/t', 'mln IU/t') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (17, 1, 'МЕ/кг', 'МЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (17, 2, 'IU/kg', 'IU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (18, 1, 'мг', 'мг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (18, 2, 'mg', 'mg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (19, 1, 'тыс. МЕ', 'тыс. МЕ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (19, 2, 'thous. IU', 'thous. IU') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (20, 1, 'г/т', 'г/т') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (20, 2, 'g/t', 'g/t') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (21, 1, 'МДж', 'МДж') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (21, 2, 'MJ', 'MJ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (22, 1, 'отн. ед.', 'отн. ед.') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (22, 2, 'ratio', 'ratio') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (23, 1, 'ккал', 'ккал') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (23, 2, 'kcal', 'kcal') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (26, 1, 'FTU/кг', 'FTU/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (26, 2, 'FTU/kg', 'FTU/kg') matching (MEASURE_ID, LANG_ID);
/* Coefficients within a family of units, and from contents to amounts (a content times kg). */
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 3, 0.041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 9, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 9, 238.845896627496) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 11, 0.1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 11, 0.0041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (9, 11, 0.00041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 12, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 6, 10000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 20, 10000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 6, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 20, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (6, 20, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 16, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 17, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (16, 17, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (7, 8, 0.1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (14, 15, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (14, 18, 1000000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (15, 18, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 14, 0.01) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 15, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (6, 18, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (20, 18, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 19, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (16, 19, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (17, 19, 0.001) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 21, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (9, 23, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 23, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);

/* Animal kinds. */
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (1, null, 1, 'Все виды животных', '7ed166b3-0bb4-5c10-bcc2-9d01cf33ac3f') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (2, 1, 1, 'Сельскохозяйственная птица', '573f6d2b-4ff8-5522-8ca4-048dbf90c2a7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (24, 2, 1, 'Куры-несушки', 'd46a3f71-e23d-5eb4-809c-e2925c009678') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (25, 2, 2, 'Цыплята-бройлеры', '0d64c01c-b81c-57e8-8625-d229c30a4a5f') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (3, 1, 2, 'Свиньи', '4d4d7fe2-0935-502c-89f1-201fdfc00fe6') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (4, 1, 3, 'Крупный рогатый скот', 'da7b23ea-e4fe-579b-8ad1-140aae69fee7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (11, 4, 1, 'Коровы', '9432448c-22b6-5f84-b027-253c735d57ed') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (12, 11, 1, 'Коровы со сроком стельности более 220 дней', 'dfac1e41-1246-5a27-87ec-16f778fbfca0') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (13, 11, 2, 'Коровы сухостойные', '98227e63-f63d-5181-88e2-6ae0cfff4488') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (14, 11, 3, 'Коровы дойные с суточным приростом массы', 'f8180aee-da68-54ad-b361-79b251975c6b') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (15, 11, 4, 'Коровы дойные', '2030591c-32a2-5d6b-b7ef-6ec9ad371e1d') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (16, 4, 2, 'Телята', '3eb4e910-b07e-5abc-b7dc-0174ff804389') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (17, 4, 3, 'Бычки', '06b61c23-e28f-5eb7-b70f-282af56b83ee') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (18, 4, 4, 'Тёлки', 'b30339d0-bb57-575b-829e-d7688709e0cd') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (29, 4, 5, 'Нетели', '6f6a3639-636a-573e-b1de-2b60915674c3') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (5, 1, 4, 'Овцы', 'd43deabc-6e37-5286-b5f3-7d78e9fbc212') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (6, 1, 5, 'Лошади', 'e79a7def-863e-53d9-b9b4-138e204e9d65') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (7, 1, 6, 'Рыба', '7f769c17-c7b3-5234-9fe0-2813d33660d7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (8, 1, 7, 'Кролики', 'c8a6f0dc-1ff2-5dbc-a7e4-516350af7730') matching (BST_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (1, 1, 'Все виды животных') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (1, 2, 'All animal kinds') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (2, 1, 'Птица') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (2, 2, 'Poultry') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (24, 1, 'Куры-несушки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (24, 2, 'Laying hens') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (25, 1, 'Бройлеры') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (25, 2, 'Broilers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (3, 1, 'Свиньи') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (3, 2, 'Pigs') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (4, 1, 'КРС') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (4, 2, 'Cattle') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (11, 1, 'Коровы') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (11, 2, 'Cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (12, 1, 'Коровы глубокостельные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (12, 2, 'Cows in late pregnancy') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (13, 1, 'Коровы сухостойные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (13, 2, 'Dry cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (14, 1, 'Коровы дойные с приростом') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (14, 2, 'Lactating cows gaining weight') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (15, 1, 'Коровы дойные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (15, 2, 'Lactating cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (16, 1, 'Телята') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (16, 2, 'Calves') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (17, 1, 'Бычки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (17, 2, 'Young bulls') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (18, 1, 'Тёлки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (18, 2, 'Heifers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (29, 1, 'Нетели') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (29, 2, 'In-calf heifers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (5, 1, 'Овцы') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (5, 2, 'Sheep') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (6, 1, 'Лошади') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (6, 2, 'Horses') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (7, 1, 'Рыба') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (7, 2, 'Fish') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (8, 1, 'Кролики') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (8, 2, 'Rabbits') matching (BST_ID, LANG_ID);
/* The administrator (user 1) starts with every animal kind, other users get theirs in the users window. */
insert into USER_BEASTS (USER_ID, BST_ID)
  select 1, b.BST_ID from BEAST b
  where exists (select 1 from USERS where USER_ID = 1)
    and not exists (select 1 from USER_BEASTS u where u.USER_ID = 1 and u.BST_ID = b.BST_ID);

/* Nutrient groups: 5 trace minerals and 6 vitamins (premix components), 8 values */
/* the program computes, 11 the amino acids, 23 kept out of nutrient ratios. */
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (1, null, 1, '252e696a-6a88-5d62-a950-7a9d7f85e1bc') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2, 1, 1, '5ae5b145-d6d6-5a98-ac85-2c3876f7b195') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (3, 1, 2, 'd18b7ad0-8e9d-5bce-ba3a-8b2a76e585fc') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (4, 1, 3, 'af7b5cb6-b850-505a-b90b-a0deab2f5c31') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (9, 1, 4, 'a906e2f7-29c8-5288-b62b-5e928a9d5d04') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (5, 1, 5, '2c167d06-b4d7-59d5-b15e-ec82497c32a4') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (6, 1, 6, 'c4607696-de78-59d2-a6c0-5d622aaf608e') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (11, 1, 7, '23f4b4c4-b997-5bf3-abcc-d469341efddf') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (12, 1, 8, 'd55977ba-1013-5a33-b066-194c0db76756') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (7, 1, 9, 'e47f43d8-6982-5ecb-be77-1a0e7287f8b7') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (10, 1, 10, 'aecf2690-5f2b-5ba1-8d33-ee6828a2f9c9') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (23, 1, 11, '6e9c4b6a-6b17-59df-9c2c-8cc0e5299727') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (8, 1, 12, '8796c290-d959-5183-88a6-0bf435c1ac2b') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (1, 1, 'Показатели питательности') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (1, 2, 'Nutrients') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (2, 1, 'Основные') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (2, 2, 'Basic') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (3, 1, 'Энергия') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (3, 2, 'Energy') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (4, 1, 'Клетчатка') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (4, 2, 'Fibre') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (9, 1, 'Макроэлементы') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (9, 2, 'Macrominerals') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (5, 1, 'Микроэлементы') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (5, 2, 'Trace minerals') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (6, 1, 'Витамины') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (6, 2, 'Vitamins') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (11, 1, 'Аминокислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (11, 2, 'Amino acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (12, 1, 'Усвояемые аминокислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (12, 2, 'Digestible amino acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (7, 1, 'Жирные кислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (7, 2, 'Fatty acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (10, 1, 'Показатели для жвачных') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (10, 2, 'Ruminant values') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (23, 1, 'Ферменты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (23, 2, 'Enzymes') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (8, 1, 'Расчетные показатели') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (8, 2, 'Calculated values') matching (QLT_GROUP_ID, LANG_ID);

/* Nutrients: those with a fixed role, and the demo nutrients under new keys from 301. */
/* The base unit is also the ration and premix unit. */
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (18, 4, 2, 100, 'DM', 0, 2, 2, 3, 4, 4, '33c6efe7-02aa-53d0-8d3e-c4f536c6a494') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (17, 4, 2, 200, 'MOIST', 0, 2, 2, 3, 4, 4, '392480f0-b7b0-5b65-be7a-ef45440cfbbb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (7, 4, 2, 300, 'CP', 0, 2, 2, 3, 4, 4, 'eef16cfc-3b91-5689-92fd-d10ad61ac142') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (9, 4, 2, 400, 'CFAT', 0, 2, 2, 3, 4, 4, 'bb093640-192c-55cf-b0ad-716f0b13b000') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (15, 4, 2, 500, 'ASH', 0, 2, 2, 3, 4, 4, '5d4891ab-ab3c-5bb6-b023-71f4123f81f0') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (303, 4, 2, 600, 'STARCH', 0, 2, 2, 3, 4, 4, '64e35a5f-1608-58fc-809a-d280e044ba37') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (304, 4, 2, 700, 'SUGAR', 0, 2, 2, 3, 4, 4, '1580e575-84a9-52f6-949f-eb94d785d32c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (123, 2, 3, 800, 'ME_POULTRY', 0, 1, 1, 1, 2, 2, 'bca1bc73-db31-583f-9ffe-1aa0119ae44b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (4, 3, 3, 900, 'ME_SWINE', 0, 2, 2, 2, 3, 3, '85242f6e-e9bb-541f-8df9-0e43e00e0aba') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (307, 3, 3, 1000, 'NE_SWINE', 0, 2, 2, 2, 3, 3, 'f3391cdb-e9b6-592c-ac6c-e59c48291bf6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (3, 3, 3, 1100, null, 0, 2, 2, 2, 3, 3, '91be73f3-c6d7-5a29-abd4-2e9cda121c83') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (102, 3, 3, 1200, 'NEL', 0, 2, 2, 2, 3, 3, 'f67306d1-683b-5720-96ef-c35da1cd7ab9') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (1, 1, 3, 1300, null, 0, 2, 2, 2, 1, 1, '91664f2d-4b63-5072-9fd1-7702698c590e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (51, 3, 3, 1400, null, 0, 2, 2, 2, 3, 3, 'ca279914-9e28-5da8-b4d3-e298db31964c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (5, 3, 3, 1500, null, 0, 2, 2, 2, 3, 3, '7abe6c84-8792-5b37-81ad-46ed78b26c8a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (66, 3, 3, 1600, null, 0, 2, 2, 2, 3, 3, '1405a2d7-a1ce-54e0-b597-be24d1cbee36') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (42, 3, 3, 1700, null, 0, 2, 2, 2, 3, 3, 'f393e1a3-dff6-5c5a-9b49-7d3d2f59b8be') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (41, 3, 3, 1800, null, 0, 2, 2, 2, 3, 3, '6a69a856-52d2-5455-8ba7-374e6d576ff3') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (10, 4, 4, 1900, 'CFIB', 0, 2, 2, 3, 4, 4, '42534cbc-5b8b-5509-a6b3-5aaab3182cfa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (301, 4, 4, 2000, 'NDF', 0, 2, 2, 3, 4, 4, '50f171cd-b405-5293-a216-75ac52304b0c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (302, 4, 4, 2100, 'ADF', 0, 2, 2, 3, 4, 4, '858db0ec-ad93-5f30-a076-7ee1484e585c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (49, 4, 9, 2200, 'CA', 0, 2, 2, 3, 4, 4, 'a5928863-c00c-5ccb-9bce-743e5755e26b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (50, 4, 9, 2300, 'P', 0, 2, 2, 3, 4, 4, 'a232240d-baa9-5d7a-89c5-2c989c710687') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (48, 4, 9, 2400, 'AVP', 0, 2, 2, 3, 4, 4, 'e621406b-2c04-56b0-b337-99e7049eee9a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (55, 4, 9, 2500, 'NA', 0, 2, 2, 3, 4, 4, 'c312e25f-e40b-5ff9-99fc-049227b08485') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (57, 4, 9, 2600, 'CL', 0, 2, 2, 3, 4, 4, '23f90dc7-e6a2-592e-bbee-fac44c04da35') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (305, 4, 9, 2700, 'K', 0, 2, 2, 3, 4, 4, 'd27e0910-d101-54e9-a2cd-0b9695989650') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (53, 4, 9, 2800, null, 0, 2, 2, 3, 4, 4, '24dd36a1-fd96-57b2-ac49-e0180c9f364f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (56, 4, 9, 2900, null, 0, 2, 2, 3, 4, 4, '3c941e68-2e82-54a2-a770-100b73db2752') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (58, 4, 9, 3000, null, 0, 2, 2, 3, 4, 4, 'e82c679b-c8e0-5088-9ec2-d06eff168520') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (181, 7, 9, 3100, null, 0, 1, 1, 1, 7, 7, 'c3cbf102-2012-5887-8092-42e24fdda0d3') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (71, 6, 5, 3200, null, 1, 1, 1, 2, 6, 6, '8505569f-0fd4-59d8-ba0f-4f17a2da5e40') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (72, 6, 5, 3300, null, 1, 1, 1, 2, 6, 6, 'a3593c60-20ef-5033-8d3a-4499b762ec53') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (73, 6, 5, 3400, null, 1, 1, 1, 2, 6, 6, 'c8066303-120d-5ad6-8f18-bcda969f2c56') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (74, 6, 5, 3500, null, 1, 1, 1, 2, 6, 6, '61fe7236-ffac-55be-a2c6-65433aa0d01f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (75, 6, 5, 3600, null, 1, 1, 1, 2, 6, 6, '2407333c-3b78-5e8c-b31a-b33bb97f9263') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (76, 6, 5, 3700, null, 1, 1, 1, 2, 6, 6, 'e693a076-ea12-559f-8a3e-0d38dfd894ae') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (77, 6, 5, 3800, null, 1, 1, 1, 2, 6, 6, 'b1838438-7330-55ea-9884-117db2ab195a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (78, 6, 5, 3900, null, 1, 1, 1, 2, 6, 6, '77b2a55a-425e-58df-a4dd-228904573784') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (79, 6, 5, 4000, null, 1, 1, 1, 2, 6, 6, '5e223be3-a600-5fd0-a703-f9eada3fa97e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (82, 5, 6, 4100, null, 1, 1, 1, 2, 5, 5, '277cf2fe-0dfb-5f85-bff3-3350e3e7377c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (83, 5, 6, 4200, null, 1, 1, 1, 2, 5, 5, '3e537b2e-3e52-5dd0-83b8-489eb5ab486f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (84, 6, 6, 4300, null, 1, 1, 1, 2, 6, 6, '941fc537-e799-5d66-bae1-ddcc01fd7cea') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (85, 6, 6, 4400, null, 1, 1, 1, 2, 6, 6, 'da0d1aa1-10af-50cd-86bd-9ad093d5e33d') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (86, 6, 6, 4500, null, 1, 1, 1, 2, 6, 6, '9154fcf2-5c6c-5758-8adc-05c95396049c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (87, 6, 6, 4600, null, 1, 1, 1, 2, 6, 6, 'e731aa25-cd12-5d7a-afd1-a1bda72be814') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (88, 6, 6, 4700, 'CHOLINE', 1, 1, 1, 2, 6, 6, '0d9b3068-14ad-5e7e-9dd3-f3a7fd0a270b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (89, 6, 6, 4800, null, 1, 1, 1, 2, 6, 6, '92e56b31-fc05-5e16-9a1b-861d17a6f1b6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (90, 6, 6, 4900, null, 1, 1, 1, 2, 6, 6, '90005cd3-6d83-52c4-9522-b76cf46004ac') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (91, 6, 6, 5000, null, 1, 1, 1, 2, 6, 6, 'fff3e31f-0805-5ad6-905f-2b900a54caa5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (93, 6, 6, 5100, null, 1, 1, 1, 2, 6, 6, 'c4ffc8e2-4cbc-59dd-a263-91330533e721') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (94, 6, 6, 5200, null, 1, 1, 1, 2, 6, 6, 'aefd3c8a-64ba-5b28-a6ee-154ebcedb522') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (95, 6, 6, 5300, null, 1, 1, 1, 2, 6, 6, '100eb34e-c9a4-5ad8-8842-fb3851e0f7b7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (96, 6, 6, 5400, null, 1, 1, 1, 2, 6, 6, 'd648b4f7-1635-5c42-a4c7-0920eb7ff2f1') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (20, 4, 11, 5500, 'LYS', 0, 2, 2, 3, 4, 4, 'c13166b3-20ca-528c-8db8-813efa5dec7b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (22, 4, 11, 5600, 'MET', 0, 2, 2, 3, 4, 4, '1f42fb68-e537-5cb8-a1a9-28637195f6aa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (23, 4, 11, 5700, 'METCYS', 0, 2, 2, 3, 4, 4, 'be92afac-4c18-58fc-b792-c04a503a980b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (31, 4, 11, 5800, 'THR', 0, 2, 2, 3, 4, 4, 'e3a2289c-ef35-57c7-819d-23d3df628faa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (24, 4, 11, 5900, 'TRP', 0, 2, 2, 3, 4, 4, '9398f1bd-6d25-538a-8f2b-3665d1970980') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (25, 4, 11, 6000, 'ARG', 0, 2, 2, 3, 4, 4, '84332fd5-950a-5621-9cdc-2521320a4328') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (19, 4, 11, 6100, null, 0, 2, 2, 3, 4, 4, '35a15f60-5573-5f4f-b3f8-f22e3902ec2e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (26, 4, 11, 6200, null, 0, 2, 2, 3, 4, 4, '4fdf749d-9828-5352-b5ad-ca9a472931bb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (27, 4, 11, 6300, null, 0, 2, 2, 3, 4, 4, 'aead84e1-f513-5efd-8241-aa1489ee5d86') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (28, 4, 11, 6400, null, 0, 2, 2, 3, 4, 4, '9759beab-2362-5434-823a-9b162d821621') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (29, 4, 11, 6500, null, 0, 2, 2, 3, 4, 4, '125c9a6f-9ecb-503c-aaff-6b092b6f3914') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (30, 4, 11, 6600, null, 0, 2, 2, 3, 4, 4, 'e9af9999-6ced-5d70-a1ee-ae33c5643279') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (32, 4, 11, 6700, null, 0, 2, 2, 3, 4, 4, 'c51d344c-613a-5e6a-b91a-54bdbbdb7383') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (33, 4, 11, 6800, null, 0, 2, 2, 3, 4, 4, '01e712df-deca-5637-a271-0d18c304bc8b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (35, 4, 11, 6900, null, 0, 2, 2, 3, 4, 4, 'bdcd248e-fd8c-5342-90c7-c3fd1d098c0c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (37, 4, 11, 7000, null, 0, 2, 2, 3, 4, 4, 'da97eb74-b82b-5996-bb26-8b8d8c7d3c04') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (105, 4, 11, 7100, null, 0, 2, 2, 3, 4, 4, '164b2d9a-0a07-5998-a2c1-8329adc5bbe7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (106, 4, 11, 7200, null, 0, 2, 2, 3, 4, 4, 'a20e2e47-00ad-5b35-9b31-75e1ec31d9a9') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (107, 4, 11, 7300, null, 0, 2, 2, 3, 4, 4, '9e2faf12-140f-5a4b-8fd0-2dc2c64bc077') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (108, 4, 11, 7400, null, 0, 2, 2, 3, 4, 4, 'e9004ac0-e9d3-537a-a77d-df4bbd5b1c14') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (109, 4, 11, 7500, null, 0, 2, 2, 3, 4, 4, '40885a8a-f0ee-5112-b311-4a52fcb34cd7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (232, 4, 12, 7600, 'DLYS_SW', 0, 2, 2, 3, 4, 4, '69db6414-42b4-58e8-b611-edd8998ebcb8') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (234, 4, 12, 7700, 'DMET_SW', 0, 2, 2, 3, 4, 4, '7dd7ca93-f840-594f-9c55-2faa002241ec') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (306, 4, 7, 7800, 'LINOLEIC', 0, 2, 2, 3, 4, 4, 'd07d70d0-83a4-55b5-af51-1bbd59547bf5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (21, 4, 10, 7900, null, 0, 2, 2, 3, 4, 4, 'eb0e46bd-8469-504c-b82f-8c029691b1c5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (113, 12, 10, 8000, null, 0, 1, 1, 1, 12, 12, 'a1e56218-c532-545b-be28-74895159029a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (177, 12, 10, 8100, null, 0, 1, 1, 1, 12, 12, '04ff9d4d-ab0a-563b-9db7-021dc4bfb131') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (175, 10, 10, 8200, null, 0, 1, 1, 1, 10, 10, '38ed2be2-af31-5b9e-b930-7da8a53c74c6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (115, 10, 10, 8300, null, 0, 1, 1, 1, 10, 10, '04926540-523d-5373-a420-0b046e28cf7c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (176, 13, 10, 8400, null, 0, 0, 0, 0, 13, 13, 'e74727ea-c9f1-5e01-97f9-7a659b198290') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (110, 13, 10, 8500, null, 0, 2, 2, 2, 13, 13, '114e4788-a97e-5d9a-b457-da27a011ad8d') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (111, 26, 23, 8600, null, 1, 0, 0, 0, 26, 26, '8a56fe54-e8f6-52db-9f1a-049c371d924c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (98, 14, 8, 8700, null, 0, 1, 1, 1, 14, 14, '7b9c420c-4edb-5fc1-a72f-27af4912f927') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (99, 14, 8, 8800, null, 0, 1, 1, 1, 14, 14, '0541ec4c-fcec-5aad-8bf5-8cc9d37d5bc7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (100, 4, 8, 8900, null, 0, 1, 1, 1, 4, 4, 'e7519c48-d4ac-53f9-affb-ae4b1bad43b4') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (196, 4, 8, 9000, null, 0, 1, 1, 1, 4, 4, 'ec37230d-643a-55e3-a672-7bd25c550beb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (230, 14, 8, 9100, null, 0, 2, 2, 2, 14, 14, '15eef929-c518-5502-88cd-2325cf2143a8') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (282, 15, 8, 9200, null, 0, 1, 1, 1, 15, 15, '4644c03d-d915-5f93-a9cd-532fd7d4a3e5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (283, 23, 8, 9300, null, 0, 0, 0, 0, 23, 23, '166c1eb1-d2cc-5425-81fb-e8c13da09d7e') matching (QLT_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (18, 1, 'Сухое вещество', 'СВ', 'Сухое вещество', 'СВ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (18, 2, 'Dry matter', 'DM', 'Dry matter', 'DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (17, 1, 'Влажность', 'Влажн.', 'Влажность', 'Влажн.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (17, 2, 'Moisture', 'Moist', 'Moisture', 'Moist') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (7, 1, 'Сырой протеин', 'СП', 'Сырой протеин', 'СП') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (7, 2, 'Crude protein', 'CP', 'Crude protein', 'CP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (9, 1, 'Сырой жир', 'СЖ', 'Сырой жир', 'СЖ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (9, 2, 'Crude fat', 'CFat', 'Crude fat', 'CFat') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (15, 1, 'Сырая зола', 'СЗ', 'Сырая зола', 'СЗ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (15, 2, 'Crude ash', 'Ash', 'Crude ash', 'Ash') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (303, 1, 'Крахмал', 'Крахмал', 'Крахмал', 'Крахмал') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (303, 2, 'Starch', 'Starch', 'Starch', 'Starch') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (304, 1, 'Сахара', 'Сахара', 'Сахара', 'Сахара') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (304, 2, 'Sugars', 'Sugars', 'Sugars', 'Sugars') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (123, 1, 'Обменная энергия для птицы', 'ОЭ птицы', 'Обменная энергия для птицы', 'ОЭ птицы') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (123, 2, 'Poultry metabolisable energy (AMEn)', 'ME poultry', 'Poultry metabolisable energy (AMEn)', 'ME poultry') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (4, 1, 'Обменная энергия для свиней', 'ОЭ свиней', 'Обменная энергия для свиней', 'ОЭ свиней') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (4, 2, 'Pig metabolisable energy', 'ME pigs', 'Pig metabolisable energy', 'ME pigs') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (307, 1, 'Чистая энергия для свиней', 'ЧЭ свиней', 'Чистая энергия для свиней', 'ЧЭ свиней') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (307, 2, 'Pig net energy', 'NE pigs', 'Pig net energy', 'NE pigs') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (3, 1, 'Обменная энергия для КРС', 'ОЭ КРС', 'Обменная энергия для КРС', 'ОЭ КРС') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (3, 2, 'Cattle metabolisable energy', 'ME cattle', 'Cattle metabolisable energy', 'ME cattle') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (102, 1, 'Чистая энергия лактации (ЧЭЛ)', 'ЧЭЛ', 'Чистая энергия лактации (ЧЭЛ)', 'ЧЭЛ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (102, 2, 'Net energy for lactation (NEL)', 'NEL', 'Net energy for lactation (NEL)', 'NEL') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (1, 1, 'Кормовые единицы', 'К.ед.', 'Кормовые единицы', 'К.ед.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (1, 2, 'Feed units', 'FU', 'Feed units', 'FU') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (51, 1, 'Обменная энергия для овец', 'ОЭ овец', 'Обменная энергия для овец', 'ОЭ овец') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (51, 2, 'Sheep metabolisable energy', 'ME sheep', 'Sheep metabolisable energy', 'ME sheep') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (5, 1, 'Обменная энергия для лошадей', 'ОЭ лошадей', 'Обменная энергия для лошадей', 'ОЭ лошадей') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (5, 2, 'Horse metabolisable energy', 'ME horses', 'Horse metabolisable energy', 'ME horses') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (66, 1, 'Обменная энергия для рыб', 'ОЭ рыб', 'Обменная энергия для рыб', 'ОЭ рыб') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (66, 2, 'Fish metabolisable energy', 'ME fish', 'Fish metabolisable energy', 'ME fish') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (42, 1, 'Переваримая энергия для рыб', 'ПЭ рыб', 'Переваримая энергия для рыб', 'ПЭ рыб') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (42, 2, 'Fish digestible energy', 'DE fish', 'Fish digestible energy', 'DE fish') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (41, 1, 'Обменная энергия для кроликов', 'ОЭ кроликов', 'Обменная энергия для кроликов', 'ОЭ кроликов') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (41, 2, 'Rabbit metabolisable energy', 'ME rabbits', 'Rabbit metabolisable energy', 'ME rabbits') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (10, 1, 'Сырая клетчатка', 'СК', 'Сырая клетчатка', 'СК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (10, 2, 'Crude fibre', 'CF', 'Crude fibre', 'CF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (301, 1, 'Нейтрально-детергентная клетчатка (НДК)', 'НДК', 'Нейтрально-детергентная клетчатка (НДК)', 'НДК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (301, 2, 'Neutral detergent fibre (NDF)', 'NDF', 'Neutral detergent fibre (NDF)', 'NDF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (302, 1, 'Кислотно-детергентная клетчатка (КДК)', 'КДК', 'Кислотно-детергентная клетчатка (КДК)', 'КДК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (302, 2, 'Acid detergent fibre (ADF)', 'ADF', 'Acid detergent fibre (ADF)', 'ADF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (49, 1, 'Кальций', 'Ca', 'Кальций', 'Ca') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (49, 2, 'Calcium', 'Ca', 'Calcium', 'Ca') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (50, 1, 'Фосфор общий', 'P', 'Фосфор общий', 'P') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (50, 2, 'Total phosphorus', 'P', 'Total phosphorus', 'P') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (48, 1, 'Фосфор доступный', 'P дост.', 'Фосфор доступный', 'P дост.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (48, 2, 'Available phosphorus', 'avP', 'Available phosphorus', 'avP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (55, 1, 'Натрий', 'Na', 'Натрий', 'Na') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (55, 2, 'Sodium', 'Na', 'Sodium', 'Na') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (57, 1, 'Хлор', 'Cl', 'Хлор', 'Cl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (57, 2, 'Chloride', 'Cl', 'Chloride', 'Cl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (305, 1, 'Калий', 'K', 'Калий', 'K') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (305, 2, 'Potassium', 'K', 'Potassium', 'K') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (53, 1, 'Магний', 'Mg', 'Магний', 'Mg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (53, 2, 'Magnesium', 'Mg', 'Magnesium', 'Mg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (56, 1, 'Сера', 'S', 'Сера', 'S') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (56, 2, 'Sulphur', 'S', 'Sulphur', 'S') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (58, 1, 'Соль поваренная', 'NaCl', 'Соль поваренная', 'NaCl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (58, 2, 'Salt', 'NaCl', 'Salt', 'NaCl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (181, 1, 'Катионно-анионный баланс (DCAB)', 'DCAB', 'Катионно-анионный баланс (DCAB)', 'DCAB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (181, 2, 'Dietary cation-anion balance (DCAB)', 'DCAB', 'Dietary cation-anion balance (DCAB)', 'DCAB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (71, 1, 'Железо', 'Fe', 'Железо', 'Fe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (71, 2, 'Iron', 'Fe', 'Iron', 'Fe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (72, 1, 'Медь', 'Cu', 'Медь', 'Cu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (72, 2, 'Copper', 'Cu', 'Copper', 'Cu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (73, 1, 'Цинк', 'Zn', 'Цинк', 'Zn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (73, 2, 'Zinc', 'Zn', 'Zinc', 'Zn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (74, 1, 'Марганец', 'Mn', 'Марганец', 'Mn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (74, 2, 'Manganese', 'Mn', 'Manganese', 'Mn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (75, 1, 'Кобальт', 'Co', 'Кобальт', 'Co') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (75, 2, 'Cobalt', 'Co', 'Cobalt', 'Co') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (76, 1, 'Йод', 'I', 'Йод', 'I') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (76, 2, 'Iodine', 'I', 'Iodine', 'I') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (77, 1, 'Селен', 'Se', 'Селен', 'Se') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (77, 2, 'Selenium', 'Se', 'Selenium', 'Se') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (78, 1, 'Молибден', 'Mo', 'Молибден', 'Mo') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (78, 2, 'Molybdenum', 'Mo', 'Molybdenum', 'Mo') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (79, 1, 'Хром', 'Cr', 'Хром', 'Cr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (79, 2, 'Chromium', 'Cr', 'Chromium', 'Cr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (82, 1, 'Витамин A', 'Вит. A', 'Витамин A', 'Вит. A') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (82, 2, 'Vitamin A', 'Vit. A', 'Vitamin A', 'Vit. A') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (83, 1, 'Витамин D3', 'Вит. D3', 'Витамин D3', 'Вит. D3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (83, 2, 'Vitamin D3', 'Vit. D3', 'Vitamin D3', 'Vit. D3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (84, 1, 'Витамин E', 'Вит. E', 'Витамин E', 'Вит. E') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (84, 2, 'Vitamin E', 'Vit. E', 'Vitamin E', 'Vit. E') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (85, 1, 'Витамин B1 (тиамин)', 'Вит. B1', 'Витамин B1 (тиамин)', 'Вит. B1') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (85, 2, 'Vitamin B1 (thiamine)', 'Vit. B1', 'Vitamin B1 (thiamine)', 'Vit. B1') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (86, 1, 'Витамин B2 (рибофлавин)', 'Вит. B2', 'Витамин B2 (рибофлавин)', 'Вит. B2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (86, 2, 'Vitamin B2 (riboflavin)', 'Vit. B2', 'Vitamin B2 (riboflavin)', 'Vit. B2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (87, 1, 'Витамин B3 (пантотеновая кислота)', 'Вит. B3', 'Витамин B3 (пантотеновая кислота)', 'Вит. B3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (87, 2, 'Pantothenic acid (vitamin B3)', 'Pantoth. acid', 'Pantothenic acid (vitamin B3)', 'Pantoth. acid') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (88, 1, 'Холин (витамин B4)', 'Холин', 'Холин (витамин B4)', 'Холин') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (88, 2, 'Choline (vitamin B4)', 'Choline', 'Choline (vitamin B4)', 'Choline') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (89, 1, 'Витамин B5 (никотиновая кислота)', 'Вит. B5', 'Витамин B5 (никотиновая кислота)', 'Вит. B5') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (89, 2, 'Niacin (vitamin B5)', 'Niacin', 'Niacin (vitamin B5)', 'Niacin') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (90, 1, 'Витамин B6 (пиридоксин)', 'Вит. B6', 'Витамин B6 (пиридоксин)', 'Вит. B6') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (90, 2, 'Vitamin B6 (pyridoxine)', 'Vit. B6', 'Vitamin B6 (pyridoxine)', 'Vit. B6') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (91, 1, 'Витамин B12 (цианокобаламин)', 'Вит. B12', 'Витамин B12 (цианокобаламин)', 'Вит. B12') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (91, 2, 'Vitamin B12 (cobalamin)', 'Vit. B12', 'Vitamin B12 (cobalamin)', 'Vit. B12') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (93, 1, 'Витамин H (биотин)', 'Биотин', 'Витамин H (биотин)', 'Биотин') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (93, 2, 'Biotin (vitamin H)', 'Biotin', 'Biotin (vitamin H)', 'Biotin') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (94, 1, 'Витамин C', 'Вит. C', 'Витамин C', 'Вит. C') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (94, 2, 'Vitamin C', 'Vit. C', 'Vitamin C', 'Vit. C') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (95, 1, 'Витамин K3', 'Вит. K3', 'Витамин K3', 'Вит. K3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (95, 2, 'Vitamin K3', 'Vit. K3', 'Vitamin K3', 'Vit. K3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (96, 1, 'Витамин Bc (фолиевая кислота)', 'Фолиевая к-та', 'Витамин Bc (фолиевая кислота)', 'Фолиевая к-та') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (96, 2, 'Folic acid (vitamin Bc)', 'Folic acid', 'Folic acid (vitamin Bc)', 'Folic acid') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (20, 1, 'Лизин', 'Лиз', 'Лизин', 'Лиз') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (20, 2, 'Lysine', 'Lys', 'Lysine', 'Lys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (22, 1, 'Метионин', 'Мет', 'Метионин', 'Мет') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (22, 2, 'Methionine', 'Met', 'Methionine', 'Met') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (23, 1, 'Метионин + цистин', 'Мет+Цис', 'Метионин + цистин', 'Мет+Цис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (23, 2, 'Methionine + cystine', 'Met+Cys', 'Methionine + cystine', 'Met+Cys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (31, 1, 'Треонин', 'Тре', 'Треонин', 'Тре') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (31, 2, 'Threonine', 'Thr', 'Threonine', 'Thr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (24, 1, 'Триптофан', 'Трп', 'Триптофан', 'Трп') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (24, 2, 'Tryptophan', 'Trp', 'Tryptophan', 'Trp') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (25, 1, 'Аргинин', 'Арг', 'Аргинин', 'Арг') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (25, 2, 'Arginine', 'Arg', 'Arginine', 'Arg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (19, 1, 'Гистидин', 'Гис', 'Гистидин', 'Гис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (19, 2, 'Histidine', 'His', 'Histidine', 'His') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (26, 1, 'Изолейцин', 'Иле', 'Изолейцин', 'Иле') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (26, 2, 'Isoleucine', 'Ile', 'Isoleucine', 'Ile') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (27, 1, 'Лейцин', 'Лей', 'Лейцин', 'Лей') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (27, 2, 'Leucine', 'Leu', 'Leucine', 'Leu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (28, 1, 'Валин', 'Вал', 'Валин', 'Вал') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (28, 2, 'Valine', 'Val', 'Valine', 'Val') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (29, 1, 'Фенилаланин', 'Фен', 'Фенилаланин', 'Фен') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (29, 2, 'Phenylalanine', 'Phe', 'Phenylalanine', 'Phe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (30, 1, 'Фенилаланин + тирозин', 'Фен+Тир', 'Фенилаланин + тирозин', 'Фен+Тир') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (30, 2, 'Phenylalanine + tyrosine', 'Phe+Tyr', 'Phenylalanine + tyrosine', 'Phe+Tyr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (32, 1, 'Глицин', 'Гли', 'Глицин', 'Гли') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (32, 2, 'Glycine', 'Gly', 'Glycine', 'Gly') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (33, 1, 'Серин', 'Сер', 'Серин', 'Сер') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (33, 2, 'Serine', 'Ser', 'Serine', 'Ser') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (35, 1, 'Цистин', 'Цис', 'Цистин', 'Цис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (35, 2, 'Cystine', 'Cys', 'Cystine', 'Cys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (37, 1, 'Тирозин', 'Тир', 'Тирозин', 'Тир') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (37, 2, 'Tyrosine', 'Tyr', 'Tyrosine', 'Tyr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (105, 1, 'Аланин', 'Ала', 'Аланин', 'Ала') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (105, 2, 'Alanine', 'Ala', 'Alanine', 'Ala') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (106, 1, 'Аспарагиновая кислота', 'Асп', 'Аспарагиновая кислота', 'Асп') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (106, 2, 'Aspartic acid', 'Asp', 'Aspartic acid', 'Asp') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (107, 1, 'Глутаминовая кислота', 'Глу', 'Глутаминовая кислота', 'Глу') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (107, 2, 'Glutamic acid', 'Glu', 'Glutamic acid', 'Glu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (108, 1, 'Пролин', 'Про', 'Пролин', 'Про') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (108, 2, 'Proline', 'Pro', 'Proline', 'Pro') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (109, 1, 'Глицин + серин', 'Гли+Сер', 'Глицин + серин', 'Гли+Сер') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (109, 2, 'Glycine + serine', 'Gly+Ser', 'Glycine + serine', 'Gly+Ser') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (232, 1, 'Лизин стандартизованно усвояемый (свиньи)', 'SID Лиз', 'Лизин стандартизованно усвояемый (свиньи)', 'SID Лиз') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (232, 2, 'SID lysine (pigs)', 'SID Lys', 'SID lysine (pigs)', 'SID Lys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (234, 1, 'Метионин стандартизованно усвояемый (свиньи)', 'SID Мет', 'Метионин стандартизованно усвояемый (свиньи)', 'SID Мет') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (234, 2, 'SID methionine (pigs)', 'SID Met', 'SID methionine (pigs)', 'SID Met') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (306, 1, 'Линолевая кислота', 'Линол. к-та', 'Линолевая кислота', 'Линол. к-та') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (306, 2, 'Linoleic acid', 'C18:2', 'Linoleic acid', 'C18:2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (21, 1, 'Переваримый протеин', 'ПП', 'Переваримый протеин', 'ПП') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (21, 2, 'Digestible protein', 'DP', 'Digestible protein', 'DP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (113, 1, 'Использованный сырой протеин (nXP)', 'nXP', 'Использованный сырой протеин (nXP)', 'nXP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (113, 2, 'Utilisable crude protein (nXP)', 'nXP', 'Utilisable crude protein (nXP)', 'nXP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (177, 1, 'Протеин, переваримый в кишечнике (DVE)', 'DVE', 'Протеин, переваримый в кишечнике (DVE)', 'DVE') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (177, 2, 'Intestinal digestible protein (DVE)', 'DVE', 'Intestinal digestible protein (DVE)', 'DVE') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (175, 1, 'Баланс распадаемого протеина (OEB)', 'OEB', 'Баланс распадаемого протеина (OEB)', 'OEB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (175, 2, 'Degradable protein balance (OEB)', 'OEB', 'Degradable protein balance (OEB)', 'OEB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (115, 1, 'Баланс азота в рубце (RNB)', 'RNB', 'Баланс азота в рубце (RNB)', 'RNB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (115, 2, 'Ruminal nitrogen balance (RNB)', 'RNB', 'Ruminal nitrogen balance (RNB)', 'RNB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (176, 1, 'Кормовые единицы молока (VEM)', 'VEM', 'Кормовые единицы молока (VEM)', 'VEM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (176, 2, 'Feed units for milk (VEM)', 'VEM', 'Feed units for milk (VEM)', 'VEM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (110, 1, 'Насыщающая ценность (VW)', 'VW', 'Насыщающая ценность (VW)', 'VW') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (110, 2, 'Fill value (VW)', 'FV', 'Fill value (VW)', 'FV') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (111, 1, 'Фитазная активность', 'Фитаза', 'Фитазная активность', 'Фитаза') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (111, 2, 'Phytase activity', 'Phytase', 'Phytase activity', 'Phytase') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (98, 1, 'Удой по протеину', 'Удой по П', 'Удой по протеину', 'Удой по П') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (98, 2, 'Milk yield from protein', 'Milk by CP', 'Milk yield from protein', 'Milk by CP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (99, 1, 'Удой по энергии', 'Удой по Э', 'Удой по энергии', 'Удой по Э') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (99, 2, 'Milk yield from energy', 'Milk by NEL', 'Milk yield from energy', 'Milk by NEL') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (100, 1, 'Структура рациона (доля СВ концентратов)', 'СВ конц.', 'Структура рациона (доля СВ концентратов)', 'СВ конц.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (100, 2, 'Concentrate share of dry matter', 'Conc. DM', 'Concentrate share of dry matter', 'Conc. DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (196, 1, 'Сухое вещество рациона', 'СВ рациона', 'Сухое вещество рациона', 'СВ рациона') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (196, 2, 'Dry matter of the ration', 'Ration DM', 'Dry matter of the ration', 'Ration DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (230, 1, 'Потребление сухого вещества (CVB)', 'Потр. СВ', 'Потребление сухого вещества (CVB)', 'Потр. СВ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (230, 2, 'Dry matter intake (CVB)', 'DMI', 'Dry matter intake (CVB)', 'DMI') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (282, 1, 'Суточная потребность в корме', 'Корм в сутки', 'Суточная потребность в корме', 'Корм в сутки') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (282, 2, 'Daily feed requirement', 'Feed per day', 'Daily feed requirement', 'Feed per day') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (283, 1, 'Суточная потребность в энергии', 'Энергия в сутки', 'Суточная потребность в энергии', 'Энергия в сутки') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (283, 2, 'Daily energy requirement', 'Energy per day', 'Daily energy requirement', 'Energy per day') matching (QLT_ID, LANG_ID);

/* Alternative nutrient groups: the root folder and set 1, the basic values */
/* that sort first in the raw-material dictionary. */
update or insert into ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) values (1, null, 'Группы показателей') matching (AQGT_ID);
update or insert into ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) values (1, 1, 'Основные показатели') matching (AQG_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 18) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 17) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 7) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 9) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 10) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 15) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 49) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 50) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 55) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 20) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 22) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 23) matching (AQG_ID, QLT_ID);

/* Guaranteed nutrient lists of compound feeds for poultry, pigs and cattle. */
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (1, 'Комбикорма для птицы') matching (GQG_ID);
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (2, 'Комбикорма для свиней') matching (GQG_ID);
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (3, 'Комбикорма для КРС') matching (GQG_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 9, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 20, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 23, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 55, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 123, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 4, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 20, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 23, 1) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 31, 1) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 3, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 21, 1) matching (GQG_ID, QLT_ID);

/* The primary currency. */
update or insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) values (1, 'Российский рубль', 'руб.', 1) matching (CURRENCY_ID);

/* Generators stand at the largest shipped key, so that rows made in developer */
/* mode follow them. */
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(MEA_DICT_GEN, 0) < 26) then v = gen_id(MEA_DICT_GEN, 26 - gen_id(MEA_DICT_GEN, 0));
  if (gen_id(BEAST_GEN, 0) < 29) then v = gen_id(BEAST_GEN, 29 - gen_id(BEAST_GEN, 0));
  if (gen_id(QLT_GROUPS_GEN, 0) < 23) then v = gen_id(QLT_GROUPS_GEN, 23 - gen_id(QLT_GROUPS_GEN, 0));
  if (gen_id(QLT_DICT_GEN, 0) < 307) then v = gen_id(QLT_DICT_GEN, 307 - gen_id(QLT_DICT_GEN, 0));
  if (gen_id(ALT_QLT_GROUPS_TREE_GEN, 0) < 1) then v = gen_id(ALT_QLT_GROUPS_TREE_GEN, 1 - gen_id(ALT_QLT_GROUPS_TREE_GEN, 0));
  if (gen_id(ALT_QLT_GROUPS_DCT_GEN, 0) < 1) then v = gen_id(ALT_QLT_GROUPS_DCT_GEN, 1 - gen_id(ALT_QLT_GROUPS_DCT_GEN, 0));
  if (gen_id(CURRENCY_DCT_GEN, 0) < 1) then v = gen_id(CURRENCY_DCT_GEN, 1 - gen_id(CURRENCY_DCT_GEN, 0));
end^
set term ; ^

/* Two small lists of raw materials and products: feed types (a fixed */
/* classification of raw materials, type 1 is concentrate feed) and product */
/* kinds (kind 5 premix, 6 ration). Names are kept per language. */

create table FEED_TYPES (
  FEED_TYPE_ID ID primary key,
  GUID char(36)
);
create table FEED_TYPES_LNG (
  FEED_TYPE_ID ID references FEED_TYPES (FEED_TYPE_ID) on delete cascade,
  LANG_ID ID,
  FEED_TYPE_NAME varchar(64),
  constraint PK_FEED_TYPES_LNG primary key (FEED_TYPE_ID, LANG_ID)
);
create view V_FEED_TYPES (FEED_TYPE_ID, FEED_TYPE_NAME) as
  select t.FEED_TYPE_ID, coalesce(l.FEED_TYPE_NAME, d.FEED_TYPE_NAME, b.FEED_TYPE_NAME)
  from FEED_TYPES t
  left join FEED_TYPES_LNG l on l.FEED_TYPE_ID = t.FEED_TYPE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FEED_TYPES_LNG d on d.FEED_TYPE_ID = t.FEED_TYPE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FEED_TYPES_LNG b on b.FEED_TYPE_ID = t.FEED_TYPE_ID and b.LANG_ID = 1;

create generator PROD_KINDS_GEN;
create table PROD_KINDS (
  PROD_KIND_ID ID primary key,
  GUID char(36)
);
create table PROD_KINDS_LNG (
  PROD_KIND_ID ID references PROD_KINDS (PROD_KIND_ID) on delete cascade,
  LANG_ID ID,
  PROD_KIND_NAME varchar(100),
  ALT_PROD_KIND_NAME varchar(100),
  constraint PK_PROD_KINDS_LNG primary key (PROD_KIND_ID, LANG_ID)
);
create view V_PROD_KINDS (PROD_KIND_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) as
  select k.PROD_KIND_ID, coalesce(l.PROD_KIND_NAME, d.PROD_KIND_NAME, b.PROD_KIND_NAME),
    coalesce(l.ALT_PROD_KIND_NAME, d.ALT_PROD_KIND_NAME, b.ALT_PROD_KIND_NAME)
  from PROD_KINDS k
  left join PROD_KINDS_LNG l on l.PROD_KIND_ID = k.PROD_KIND_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join PROD_KINDS_LNG d on d.PROD_KIND_ID = k.PROD_KIND_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join PROD_KINDS_LNG b on b.PROD_KIND_ID = k.PROD_KIND_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_PROD_KINDS_BI for V_PROD_KINDS before insert as
begin
  insert into PROD_KINDS (PROD_KIND_ID, GUID) values (new.PROD_KIND_ID, lower(uuid_to_char(gen_uuid())));
  insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
    values (new.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME);
end^
create trigger V_PROD_KINDS_BU for V_PROD_KINDS before update as
begin
  if (new.PROD_KIND_NAME is distinct from old.PROD_KIND_NAME or
      new.ALT_PROD_KIND_NAME is distinct from old.ALT_PROD_KIND_NAME) then
    update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
      values (old.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME)
      matching (PROD_KIND_ID, LANG_ID);
end^
create trigger V_PROD_KINDS_BD for V_PROD_KINDS before delete as
begin
  delete from PROD_KINDS where PROD_KIND_ID = old.PROD_KIND_ID;
end^
set term ; ^

/* Feed types and the shipped product kinds, in Russian and English. */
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

/* Enzyme categories and the additivity matrices of enzymes that stand */
/* together in one recipe, and the phytase dose-response tensors in named */
/* versions. Rows below a matrix, a version, a tensor or a dose table go */
/* with it (cascading keys): the program deletes only the row it names. */

/* Enzyme categories: a fixed list. The recipe model keeps one sum per */
/* category, indexed by the category's key, so the keys are 1 to 4. */
create table FERMENT_CATEGORIES (
  FERMENT_CATEGORY_ID ID primary key,
  constraint CHK_FERMENT_CATEGORIES_ID check (FERMENT_CATEGORY_ID between 1 and 4)
);
create table FERMENT_CATEGORIES_LNG (
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_CATEGORY_NAME varchar(64),
  FERMENT_CATEGORY_NAME_RPT varchar(64),
  constraint PK_FERMENT_CATEGORIES_LNG primary key (FERMENT_CATEGORY_ID, LANG_ID)
);
create view V_FERMENT_CATEGORIES (FERMENT_CATEGORY_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) as
  select c.FERMENT_CATEGORY_ID, coalesce(l.FERMENT_CATEGORY_NAME, d.FERMENT_CATEGORY_NAME, b.FERMENT_CATEGORY_NAME),
    coalesce(l.FERMENT_CATEGORY_NAME_RPT, d.FERMENT_CATEGORY_NAME_RPT, b.FERMENT_CATEGORY_NAME_RPT)
  from FERMENT_CATEGORIES c
  left join FERMENT_CATEGORIES_LNG l on l.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG d on d.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG b on b.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and b.LANG_ID = 1;

/* Additivity matrices. A row is one combination of categories, a column a */
/* set of nutrients and nutrient groups, a coefficient (percent) belongs to */
/* a row, a column and a category. */
create table FERMENT_ADD_MXS (
  FERMENT_ADD_MX_ID ID primary key,
  FERMENT_ADD_MX_NAME_RPT varchar(100),
  GUID char(36)
);
create table FERMENT_ADD_MXS_LNG (
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_ADD_MX_NAME varchar(100),
  constraint PK_FERMENT_ADD_MXS_LNG primary key (FERMENT_ADD_MX_ID, LANG_ID)
);
create view V_FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME, FERMENT_ADD_MX_NAME_RPT, GUID) as
  select m.FERMENT_ADD_MX_ID, coalesce(l.FERMENT_ADD_MX_NAME, d.FERMENT_ADD_MX_NAME, b.FERMENT_ADD_MX_NAME),
    m.FERMENT_ADD_MX_NAME_RPT, m.GUID
  from FERMENT_ADD_MXS m
  left join FERMENT_ADD_MXS_LNG l on l.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG d on d.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG b on b.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_FERMENT_ADD_MXS_BI for V_FERMENT_ADD_MXS before insert as
begin
  insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME_RPT, GUID)
    values (new.FERMENT_ADD_MX_ID, new.FERMENT_ADD_MX_NAME_RPT, coalesce(new.GUID, lower(uuid_to_char(gen_uuid()))));
  insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
    values (new.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME);
end^
create trigger V_FERMENT_ADD_MXS_BU for V_FERMENT_ADD_MXS before update as
begin
  update FERMENT_ADD_MXS set FERMENT_ADD_MX_NAME_RPT = new.FERMENT_ADD_MX_NAME_RPT,
    GUID = coalesce(new.GUID, old.GUID) where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
  if (new.FERMENT_ADD_MX_NAME is distinct from old.FERMENT_ADD_MX_NAME) then
    update or insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
      values (old.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME) matching (FERMENT_ADD_MX_ID, LANG_ID);
end^
create trigger V_FERMENT_ADD_MXS_BD for V_FERMENT_ADD_MXS before delete as
begin
  delete from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
end^
set term ; ^

create table FERMENT_ADD_MX_ROWS (
  FAMR_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
create table FERMENT_ADD_MX_ROW_CTGS (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  constraint PK_FERMENT_ADD_MX_ROW_CTGS primary key (FAMR_ID, FERMENT_CATEGORY_ID)
);
create table FERMENT_ADD_MX_COLUMNS (
  FAMC_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
/* A member of a column is one nutrient or one nutrient group. */
create table FERMENT_ADD_MX_COL_QLT_GRP (
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  constraint CHK_FERMENT_ADD_MX_COL_QLT_GRP check ((QLT_ID is null and QLT_GROUP_ID is not null)
    or (QLT_ID is not null and QLT_GROUP_ID is null))
);
create index IX_FERMENT_ADD_MX_COL_QLT_GRP on FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID);
create table FERMENT_ADD_MX_COEFF (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  COEFF double precision,
  constraint PK_FERMENT_ADD_MX_COEFF primary key (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID)
);

/* Phytase tensors: a version (MAIN_QLT_ID 111, the phytase activity) holds */
/* at most one tensor per animal kind, a tensor at most one dose table per */
/* nutrient, a dose table at most one value per dose. Doses are phytase */
/* activity in unit 26 and are not negative. */
create table FTU_TENSOR_LIST (
  FTL_ID ID primary key,
  FTL_NAME varchar(48),
  MAIN_QLT_ID INT_WNULL,
  GUID char(36)
);
create table FTU_TENSOR (
  FT_ID ID primary key,
  FTL_ID ID references FTU_TENSOR_LIST (FTL_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_FTU_TENSOR_KIND unique (FTL_ID, BST_ID)
);
create table FTU_TENSOR_QLT (
  FTQ_ID ID primary key,
  FT_ID ID references FTU_TENSOR (FT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_FTU_TENSOR_QLT_NUTRIENT unique (FT_ID, QLT_ID)
);
create table FTU_TENSOR_VALUES (
  FTQ_ID ID references FTU_TENSOR_QLT (FTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_FTU_TENSOR_VALUES primary key (FTQ_ID, DOSE),
  constraint CHK_FTU_TENSOR_VALUES_DOSE check (DOSE >= 0)
);

/* The enzyme categories, in Russian and English. Category 2 is phytase: a */
/* recipe with an enzyme of this category holds phytase. */
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (1) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (2) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (3) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (4) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 1, 'Карбогидразы', 'Карбогидразы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 2, 'Carbohydrases', 'Carbohydrases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 1, 'Фитазы', 'Фитазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 2, 'Phytases', 'Phytases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 1, 'Протеазы', 'Протеазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 2, 'Proteases', 'Proteases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 1, 'Амилазы', 'Амилазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 2, 'Amylases', 'Amylases') matching (FERMENT_CATEGORY_ID, LANG_ID);

/* Raw materials with their groups, names per language, nutrient values, categories, nested */
/* ingredients, enzyme effects and tensors, employees, packing types and the restrictions on use */

/* Employees of the clients with their responsibilities, packing types of */
/* products, and the restrictions on the use of raw materials per animal */
/* kind (interactions with other medicinal substances and restrictions tied */
/* to a fixed list of triggers). */

/* Responsibilities an employee can carry (EMP_TYPE_FLAG), their names are */
/* kept per language. The program relies on flags 1 to 10. */
create table EMP_TYPE_FLAGS (
  EMP_TYPE_FLAG ID primary key
);
create table EMP_TYPE_FLAGS_LNG (
  EMP_TYPE_FLAG ID references EMP_TYPE_FLAGS (EMP_TYPE_FLAG) on delete cascade,
  LANG_ID ID,
  FLAG_NAME varchar(100),
  constraint PK_EMP_TYPE_FLAGS_LNG primary key (EMP_TYPE_FLAG, LANG_ID)
);
create view V_EMP_TYPE_FLAGS (EMP_TYPE_FLAG, FLAG_NAME) as
  select f.EMP_TYPE_FLAG, coalesce(l.FLAG_NAME, d.FLAG_NAME, b.FLAG_NAME)
  from EMP_TYPE_FLAGS f
  left join EMP_TYPE_FLAGS_LNG l on l.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and l.LANG_ID = F_DATA_LANG_ID()
  left join EMP_TYPE_FLAGS_LNG d on d.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join EMP_TYPE_FLAGS_LNG b on b.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and b.LANG_ID = 1;

/* Employees of a client (the enterprise is client 1), in SEQUENCE_ID order */
/* within their client, and the responsibilities of each. */
create generator EMP_DCT_GEN;
create table EMP_DCT (
  EMP_ID ID primary key,
  CLIENT_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  EMP_NAME varchar(64),
  EMP_TYPE_NAME varchar(64),
  GUID char(36)
);
create index IX_EMP_DCT_CLIENT on EMP_DCT (CLIENT_ID, SEQUENCE_ID);
create table EMP_RESP (
  EMP_ID ID references EMP_DCT (EMP_ID) on delete cascade,
  EMP_TYPE_FLAG ID references EMP_TYPE_FLAGS (EMP_TYPE_FLAG) on delete cascade,
  constraint PK_EMP_RESP primary key (EMP_ID, EMP_TYPE_FLAG)
);

/* Packing types of products: weight of one packing in kg and its price in */
/* the primary currency. Keys come from PACKING_TYPES_GEN. */
create table PACKING_TYPES (
  PACKING_TYPE_ID ID primary key,
  PACKING_TYPE_NAME varchar(100),
  PACKING_SIZE double precision,
  PACKING_PRICE double precision
);
create view V_PACKING_TYPES (PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE) as
  select PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE from PACKING_TYPES;

/* Triggers of restrictions on use: a fixed list. RUCT_TYPE tells which bound */
/* a restriction of the trigger takes: 0 none, 1 a minimum, 2 a maximum. */
create table RAW_USAGE_CONSTR_TRIGGERS (
  RUCT_ID ID primary key,
  RUCT_TYPE smallint default 0 not null,
  constraint CHK_RAW_USAGE_CONSTR_TRG_TYPE check (RUCT_TYPE in (0, 1, 2))
);
create table RAW_USAGE_CONSTR_TRIGGERS_LNG (
  RUCT_ID ID references RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID) on delete cascade,
  LANG_ID ID,
  RUCT_NAME varchar(150),
  constraint PK_RAW_USAGE_CONSTR_TRG_LNG primary key (RUCT_ID, LANG_ID)
);
create view V_RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE, RUCT_NAME) as
  select t.RUCT_ID, t.RUCT_TYPE, coalesce(l.RUCT_NAME, d.RUCT_NAME, b.RUCT_NAME)
  from RAW_USAGE_CONSTR_TRIGGERS t
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG l on l.RUCT_ID = t.RUCT_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG d on d.RUCT_ID = t.RUCT_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG b on b.RUCT_ID = t.RUCT_ID and b.LANG_ID = 1;

/* One constraint per raw material and animal kind, one restriction per */
/* constraint and trigger. Rows made by users have negative keys. */
create generator RAW_USAGE_CONSTRAINTS_GEN;
create generator RAW_USAGE_CONSTR_TRG_VALS_GEN;
create table RAW_USAGE_CONSTRAINTS (
  RUC_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  INTERACTIONS_WITH_OTHER blob sub_type text,
  constraint UQ_RAW_USAGE_CONSTRAINTS unique (RAW_ID, BST_ID)
);
create view V_RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) as
  select RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER from RAW_USAGE_CONSTRAINTS;
create table RAW_USAGE_CONSTR_TRG_VALS (
  RUCTV_ID ID primary key,
  RUC_ID ID references RAW_USAGE_CONSTRAINTS (RUC_ID) on delete cascade,
  RUCT_ID ID references RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID) on delete cascade,
  MIN_VAL double precision,
  MAX_VAL double precision,
  RESTRICTIONS_ON_USE blob sub_type text,
  constraint UQ_RAW_USAGE_CONSTR_TRG_VALS unique (RUC_ID, RUCT_ID)
);
create view V_RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE) as
  select RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE from RAW_USAGE_CONSTR_TRG_VALS;

/* The responsibilities of employees and the triggers of restrictions on the */
/* use of raw materials, in Russian and English. */
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (1) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (2) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (3) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (4) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (5) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (6) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (7) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (8) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (9) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (10) matching (EMP_TYPE_FLAG);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (1, 1, 'Руководитель') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (1, 2, 'Head') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (2, 1, 'Ответственный за качество') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (2, 2, 'Responsible for quality') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (3, 1, 'Ответственный за производство') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (3, 2, 'Responsible for production') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (4, 1, 'Изготовитель') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (4, 2, 'Manufacturer') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (5, 1, 'Подпись в рецептах') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (5, 2, 'Signs recipes') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (6, 1, 'Главный бухгалтер') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (6, 2, 'Chief accountant') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (7, 1, 'Заведующий лабораторией') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (7, 2, 'Head of the laboratory') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (8, 1, 'Исполнитель калькуляции') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (8, 2, 'Prepares the costing') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (9, 1, 'Главный технолог') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (9, 2, 'Chief technologist') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (10, 1, 'Исполнитель заявки и технологической карты') matching (EMP_TYPE_FLAG, LANG_ID);
update or insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (10, 2, 'Prepares the request and the technological card') matching (EMP_TYPE_FLAG, LANG_ID);

update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (1, 1) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (2, 2) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (3, 1) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (4, 2) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (5, 0) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (6, 0) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE) values (7, 0) matching (RUCT_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (1, 1, 'Отмена до убоя, дней') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (1, 2, 'Withdrawal before slaughter, days') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (2, 1, 'Возраст животных, не более, дней') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (2, 2, 'Age of the animals, at most, days') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (3, 1, 'Возраст животных, не менее, дней') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (3, 2, 'Age of the animals, at least, days') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (4, 1, 'Дозировка, не более, г/т') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (4, 2, 'Dose, at most, g/t') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (5, 1, 'Период яйцекладки') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (5, 2, 'Laying period') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (6, 1, 'Лактация') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (6, 2, 'Lactation') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (7, 1, 'Стельность, супоросность') matching (RUCT_ID, LANG_ID);
update or insert into RAW_USAGE_CONSTR_TRIGGERS_LNG (RUCT_ID, LANG_ID, RUCT_NAME) values (7, 2, 'Pregnancy') matching (RUCT_ID, LANG_ID);

/* Raw materials: the tree of raw groups, the raw materials with their names */
/* per language and their feed properties, nutrient values, allowed animal */
/* kinds, blocking and validation lists, categories and enzyme categories, */
/* nested ingredients, enzyme effects (of dictionary raws and of their */
/* copies in price lists, recipes and feed programmes) and dose-response */
/* tensors (of dictionary raws and of recipe and programme lines). */
/* */
/* Everything that belongs to a raw material goes with it: deleting the */
/* RAW_DICT row removes its names, properties, values and sub-objects */
/* through cascading keys. Rows below an enzyme-effect group row, a tensor */
/* or a dose table go with it, so the program deletes only the row it names. */

/* Raw groups: one tree below group 1. */
create table RAW_GROUPS (
  RAW_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create table RAW_GROUPS_LNG (
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  LANG_ID ID,
  RAW_GROUP_NAME varchar(100),
  constraint PK_RAW_GROUPS_LNG primary key (RAW_GROUP_ID, LANG_ID)
);
create view V_RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME, GUID) as
  select g.RAW_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.RAW_GROUP_NAME, d.RAW_GROUP_NAME, b.RAW_GROUP_NAME), g.GUID
  from RAW_GROUPS g
  left join RAW_GROUPS_LNG l on l.RAW_GROUP_ID = g.RAW_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_GROUPS_LNG d on d.RAW_GROUP_ID = g.RAW_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_GROUPS_LNG b on b.RAW_GROUP_ID = g.RAW_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_GROUPS_BI for V_RAW_GROUPS before insert as
begin
  insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID)
    values (new.RAW_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.GUID);
  insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME)
    values (new.RAW_GROUP_ID, F_DATA_LANG_ID(), new.RAW_GROUP_NAME);
end^
create trigger V_RAW_GROUPS_BU for V_RAW_GROUPS before update as
begin
  update RAW_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID,
    GUID = new.GUID where RAW_GROUP_ID = old.RAW_GROUP_ID;
  if (new.RAW_GROUP_NAME is distinct from old.RAW_GROUP_NAME) then
    update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME)
      values (old.RAW_GROUP_ID, F_DATA_LANG_ID(), new.RAW_GROUP_NAME) matching (RAW_GROUP_ID, LANG_ID);
end^
create trigger V_RAW_GROUPS_BD for V_RAW_GROUPS before delete as
begin
  delete from RAW_GROUPS where RAW_GROUP_ID = old.RAW_GROUP_ID;
end^
/* The tree below a group, each group before its children, children in */
/* their order, LVL keeps a broken tree from running away. */
create procedure SP_SEL_RAW_GROUPS (ROOT_ID integer, LVL integer)
returns (RAW_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, RAW_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from V_RAW_GROUPS where RAW_GROUP_ID = :ROOT_ID
    into :RAW_GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select RAW_GROUP_ID from RAW_GROUPS where PARENT = :ROOT_ID and RAW_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, RAW_GROUP_ID
      into :CHILD_ID do
      for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from SP_SEL_RAW_GROUPS(:CHILD_ID, :LVL + 1)
        into :RAW_GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
        suspend;
end^
set term ; ^

/* Names of raw materials (and of products, which share the raw-material */
/* keys) per language. */
create table RAW_DICT_LNG (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  LANG_ID ID,
  RAW_NAME varchar(255),
  RAW_NAME_RPT varchar(255),
  constraint PK_RAW_DICT_LNG primary key (RAW_ID, LANG_ID)
);
create view V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, COMMENT, EXTERNAL_ID, GUID) as
  select r.RAW_ID, coalesce(l.RAW_NAME, d.RAW_NAME, b.RAW_NAME), coalesce(l.RAW_NAME_RPT, d.RAW_NAME_RPT, b.RAW_NAME_RPT),
    r.COMMENT, r.EXTERNAL_ID, r.GUID
  from RAW_DICT r
  left join RAW_DICT_LNG l on l.RAW_ID = r.RAW_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_DICT_LNG d on d.RAW_ID = r.RAW_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_DICT_LNG b on b.RAW_ID = r.RAW_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_DICT_BI for V_RAW_DICT before insert as
begin
  insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (new.RAW_ID, new.COMMENT, new.EXTERNAL_ID, new.GUID);
  insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT)
    values (new.RAW_ID, F_DATA_LANG_ID(), new.RAW_NAME, new.RAW_NAME_RPT);
end^
create trigger V_RAW_DICT_BU for V_RAW_DICT before update as
begin
  update RAW_DICT set COMMENT = new.COMMENT, EXTERNAL_ID = new.EXTERNAL_ID, GUID = new.GUID
    where RAW_ID = old.RAW_ID;
  if (new.RAW_NAME is distinct from old.RAW_NAME or new.RAW_NAME_RPT is distinct from old.RAW_NAME_RPT) then
    update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT)
      values (old.RAW_ID, F_DATA_LANG_ID(), new.RAW_NAME, new.RAW_NAME_RPT) matching (RAW_ID, LANG_ID);
end^
create trigger V_RAW_DICT_BD for V_RAW_DICT before delete as
begin
  delete from RAW_DICT where RAW_ID = old.RAW_ID;
end^
set term ; ^

/* The feed properties of a raw material. Flags are 0 or 1, COEFF_LOST 1 */
/* means no loss, PRIMARY_QLT_ID and FTL_ID null for none. */
create table RAW_DICT_RAW (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID INT_WNULL references RAW_GROUPS (RAW_GROUP_ID),
  RAW_SEQUENCE_ID INT_WNULL,
  FEED_TYPE_ID INT_WNULL,
  CURRENCY_ID INT_WNULL,
  PRIMARY_QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete set null,
  DOZE double precision,
  PRMX_CONC double precision,
  COEFF_LOST double precision,
  ROUND_DIGITS INT_WNULL,
  IS_TARA smallint default 0,
  IS_FILLER smallint default 0,
  IS_FERMENT smallint default 0,
  IS_OUTER_DOZE smallint default 0,
  IS_PREMIX smallint default 0,
  IS_PREMIX_SOURCE smallint default 0,
  CREDIT_PCT double precision,
  MANUAL_QLT_CALC smallint default 0,
  QLT_BY_DM smallint default 0,
  FTL_ID INT_WNULL references FTU_TENSOR_LIST (FTL_ID) on delete set null
);
create index IX_RAW_DICT_RAW_GROUP on RAW_DICT_RAW (RAW_GROUP_ID);
create table RAW_DICT_RAW_LNG (
  RAW_ID ID references RAW_DICT_RAW (RAW_ID) on delete cascade,
  LANG_ID ID,
  RAW_SHORT_NAME varchar(100),
  RAW_SHORT_NAME_RPT varchar(100),
  constraint PK_RAW_DICT_RAW_LNG primary key (RAW_ID, LANG_ID)
);
create view V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE,
    PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE,
    CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) as
  select rr.RAW_ID, rr.RAW_GROUP_ID, rr.RAW_SEQUENCE_ID, rr.FEED_TYPE_ID, rr.CURRENCY_ID, rr.PRIMARY_QLT_ID, rr.DOZE,
    rr.PRMX_CONC, rr.COEFF_LOST, rr.ROUND_DIGITS, rr.IS_TARA, rr.IS_FILLER, rr.IS_FERMENT, rr.IS_OUTER_DOZE,
    rr.IS_PREMIX, rr.IS_PREMIX_SOURCE, rr.CREDIT_PCT, rr.MANUAL_QLT_CALC, rr.QLT_BY_DM, rr.FTL_ID,
    coalesce(l.RAW_SHORT_NAME, d.RAW_SHORT_NAME, b.RAW_SHORT_NAME),
    coalesce(l.RAW_SHORT_NAME_RPT, d.RAW_SHORT_NAME_RPT, b.RAW_SHORT_NAME_RPT)
  from RAW_DICT_RAW rr
  left join RAW_DICT_RAW_LNG l on l.RAW_ID = rr.RAW_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_DICT_RAW_LNG d on d.RAW_ID = rr.RAW_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_DICT_RAW_LNG b on b.RAW_ID = rr.RAW_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_DICT_RAW_BI for V_RAW_DICT_RAW before insert as
begin
  insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE,
      PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE,
      CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID)
    values (new.RAW_ID, new.RAW_GROUP_ID, new.RAW_SEQUENCE_ID, new.FEED_TYPE_ID, new.CURRENCY_ID, new.PRIMARY_QLT_ID,
      new.DOZE, new.PRMX_CONC, new.COEFF_LOST, new.ROUND_DIGITS, coalesce(new.IS_TARA, 0), coalesce(new.IS_FILLER, 0),
      coalesce(new.IS_FERMENT, 0), coalesce(new.IS_OUTER_DOZE, 0), coalesce(new.IS_PREMIX, 0),
      coalesce(new.IS_PREMIX_SOURCE, 0), new.CREDIT_PCT, coalesce(new.MANUAL_QLT_CALC, 0), coalesce(new.QLT_BY_DM, 0),
      new.FTL_ID);
  insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT)
    values (new.RAW_ID, F_DATA_LANG_ID(), new.RAW_SHORT_NAME, new.RAW_SHORT_NAME_RPT);
end^
create trigger V_RAW_DICT_RAW_BU for V_RAW_DICT_RAW before update as
begin
  update RAW_DICT_RAW set RAW_GROUP_ID = new.RAW_GROUP_ID, RAW_SEQUENCE_ID = new.RAW_SEQUENCE_ID,
    FEED_TYPE_ID = new.FEED_TYPE_ID, CURRENCY_ID = new.CURRENCY_ID, PRIMARY_QLT_ID = new.PRIMARY_QLT_ID,
    DOZE = new.DOZE, PRMX_CONC = new.PRMX_CONC, COEFF_LOST = new.COEFF_LOST, ROUND_DIGITS = new.ROUND_DIGITS,
    IS_TARA = coalesce(new.IS_TARA, 0), IS_FILLER = coalesce(new.IS_FILLER, 0), IS_FERMENT = coalesce(new.IS_FERMENT, 0),
    IS_OUTER_DOZE = coalesce(new.IS_OUTER_DOZE, 0), IS_PREMIX = coalesce(new.IS_PREMIX, 0),
    IS_PREMIX_SOURCE = coalesce(new.IS_PREMIX_SOURCE, 0), CREDIT_PCT = new.CREDIT_PCT,
    MANUAL_QLT_CALC = coalesce(new.MANUAL_QLT_CALC, 0), QLT_BY_DM = coalesce(new.QLT_BY_DM, 0), FTL_ID = new.FTL_ID
    where RAW_ID = old.RAW_ID;
  if (new.RAW_SHORT_NAME is distinct from old.RAW_SHORT_NAME or
      new.RAW_SHORT_NAME_RPT is distinct from old.RAW_SHORT_NAME_RPT) then
    update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT)
      values (old.RAW_ID, F_DATA_LANG_ID(), new.RAW_SHORT_NAME, new.RAW_SHORT_NAME_RPT) matching (RAW_ID, LANG_ID);
end^
create trigger V_RAW_DICT_RAW_BD for V_RAW_DICT_RAW before delete as
begin
  delete from RAW_DICT_RAW where RAW_ID = old.RAW_ID;
end^
set term ; ^

/* The animal kinds a raw material is allowed for (none: every kind), the */
/* blocked raw materials and those left out of nutrient validation. */
create table RAW_BEAST (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_RAW_BEAST primary key (RAW_ID, BST_ID)
);
create table RAW_BLOCKING_LIST (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade
);
create table EXCLUDE_RAW_FROM_VALIDATION (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade
);

/* Nutrient values: QLT_VAL as fed and VALUE_IN_DM on dry matter, both in the */
/* nutrient's base unit, MEASURE_ID the unit they are shown and entered in. */
create table RAW_QLT (
  RAW_ID ID,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_RAW_QLT primary key (RAW_ID, QLT_ID),
  constraint FK_RAW_QLT_FK_RAW_ID foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint FK_RAW_QLT_QLT_ID foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade
);

/* Raw categories (category 1 marks enzymes), read only, the categories and */
/* enzyme categories of each raw material. */
create table RAW_CATEGORIES (
  RAW_CATEGORY_ID ID primary key,
  constraint CHK_RAW_CATEGORIES_ID check (RAW_CATEGORY_ID between 0 and 255)
);
create table RAW_CATEGORIES_LNG (
  RAW_CATEGORY_ID ID references RAW_CATEGORIES (RAW_CATEGORY_ID) on delete cascade,
  LANG_ID ID,
  RAW_CATEGORY_NAME varchar(64),
  RAW_CATEGORY_NAME_RPT varchar(64),
  constraint PK_RAW_CATEGORIES_LNG primary key (RAW_CATEGORY_ID, LANG_ID)
);
create view V_RAW_CATEGORIES (RAW_CATEGORY_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) as
  select c.RAW_CATEGORY_ID, coalesce(l.RAW_CATEGORY_NAME, d.RAW_CATEGORY_NAME, b.RAW_CATEGORY_NAME),
    coalesce(l.RAW_CATEGORY_NAME_RPT, d.RAW_CATEGORY_NAME_RPT, b.RAW_CATEGORY_NAME_RPT)
  from RAW_CATEGORIES c
  left join RAW_CATEGORIES_LNG l on l.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_CATEGORIES_LNG d on d.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_CATEGORIES_LNG b on b.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and b.LANG_ID = 1;
create table RAW_RAW_CATEGORIES (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  RAW_CATEGORY_ID ID references RAW_CATEGORIES (RAW_CATEGORY_ID) on delete cascade,
  constraint PK_RAW_RAW_CATEGORIES primary key (RAW_ID, RAW_CATEGORY_ID)
);
create table RAW_FERMENT_EXT (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  constraint PK_RAW_FERMENT_EXT primary key (RAW_ID, FERMENT_CATEGORY_ID)
);

/* Nested ingredients: the raw materials a raw material carries, with their */
/* share in percent. */
create table RAW_NESTED_INGRS (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  NESTED_ING_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  PCT double precision,
  constraint PK_RAW_NESTED_INGRS primary key (RAW_ID, NESTED_ING_ID)
);
create index IX_RAW_NESTED_INGRS_INGREDIENT on RAW_NESTED_INGRS (NESTED_ING_ID);

/* Enzyme effects: per enzyme and raw group, the change in percent of */
/* nutrients (or of every nutrient of a nutrient group) of the raw materials */
/* of that group. A nutrient row names a nutrient or a nutrient group. The */
/* owner of the group rows is a dictionary raw (FMNT_RAW_ID), a price-list */
/* row (FMNT_HOT_RAW_ID), a recipe line (RCPREP_ID) or a programme line */
/* (FEED_PRG_RAW_LIST_ID), EFFECTIVE_MIN and EFFECTIVE_MAX are carried for the */
/* exchange packages. */
create table RAW_FMNT_AFF_RAW (
  RAW_FMNT_AFF_RAW_ID ID primary key,
  FMNT_RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_RAW_FMNT_AFF_RAW_OWNER on RAW_FMNT_AFF_RAW (FMNT_RAW_ID);
create table RAW_FMNT_AFF_QLT (
  RAW_FMNT_AFF_QLT_ID ID primary key,
  RAW_FMNT_AFF_RAW_ID ID references RAW_FMNT_AFF_RAW (RAW_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_RAW_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table HOT_RAW_FMNT_AFF_RAW (
  HOT_RAW_FMNT_AFF_RAW_ID ID primary key,
  FMNT_HOT_RAW_ID ID,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_HOT_RAW_FMNT_AFF_RAW_OWNER on HOT_RAW_FMNT_AFF_RAW (FMNT_HOT_RAW_ID);
create table HOT_RAW_FMNT_AFF_QLT (
  HOT_RAW_FMNT_AFF_QLT_ID ID primary key,
  HOT_RAW_FMNT_AFF_RAW_ID ID references HOT_RAW_FMNT_AFF_RAW (HOT_RAW_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_HOT_RAW_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table RCP_FMNT_AFF_RAW (
  RCP_FMNT_AFF_RAW_ID ID primary key,
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_RCP_FMNT_AFF_RAW_OWNER on RCP_FMNT_AFF_RAW (RCPREP_ID);
create table RCP_FMNT_AFF_QLT (
  RCP_FMNT_AFF_QLT_ID ID primary key,
  RCP_FMNT_AFF_RAW_ID ID references RCP_FMNT_AFF_RAW (RCP_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_RCP_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table FEED_PRG_FMNT_AFF_RAW (
  FEED_PRG_FMNT_AFF_RAW_ID ID primary key,
  FEED_PRG_RAW_LIST_ID ID,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_FEED_PRG_FMNT_AFF_RAW_OWNER on FEED_PRG_FMNT_AFF_RAW (FEED_PRG_RAW_LIST_ID);
create table FEED_PRG_FMNT_AFF_QLT (
  FEED_PRG_FMNT_AFF_QLT_ID ID primary key,
  FEED_PRG_FMNT_AFF_RAW_ID ID references FEED_PRG_FMNT_AFF_RAW (FEED_PRG_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_FEED_PRG_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);

/* Dose-response tensors of a raw material: at most one tensor per owner and */
/* animal kind, one dose table per tensor and nutrient, one value per dose. */
/* Doses are in g/t and not negative. The owner is a dictionary raw */
/* (RAW_ID), a recipe line (RCPREP_ID) or a programme line */
/* (FEED_PRG_RAW_LIST_ID, shared by the recipes of one programme). */
create table RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_RAW_QLT_TENSOR_KIND unique (RAW_ID, BST_ID)
);
create table RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_RAW_QLT_TENSOR_QLT_NUTRIENT unique (RQT_ID, QLT_ID)
);
create table RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_RAW_QLT_TENSOR_VALUES_DOSE check (DOSE >= 0)
);
create generator RCP_RAW_QLT_TENSOR_GEN;
create generator RCP_RAW_QLT_TENSOR_QLT_GEN;
create table RCP_RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_RCP_RAW_QLT_TENSOR_KIND unique (RCPREP_ID, BST_ID)
);
create table RCP_RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references RCP_RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_RCP_RAW_QLT_TENSOR_QLT unique (RQT_ID, QLT_ID)
);
create table RCP_RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references RCP_RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_RCP_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_RCP_RAW_QLT_TENSOR_VAL_DOSE check (DOSE >= 0)
);
create generator FP_RAW_QLT_TENSOR_GEN;
create generator FP_RAW_QLT_TENSOR_QLT_GEN;
create table FP_RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  FEED_PRG_RAW_LIST_ID ID,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_FP_RAW_QLT_TENSOR_KIND unique (FEED_PRG_RAW_LIST_ID, BST_ID)
);
create table FP_RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references FP_RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_FP_RAW_QLT_TENSOR_QLT unique (RQT_ID, QLT_ID)
);
create table FP_RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references FP_RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_FP_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_FP_RAW_QLT_TENSOR_VAL_DOSE check (DOSE >= 0)
);

/* The names of raw materials move from RAW_DICT to RAW_DICT_LNG, as texts of language 1 */
set term ^ ;
execute block as
begin
  if (exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'RAW_DICT' and RDB$FIELD_NAME = 'RAW_NAME')) then
    execute statement 'insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) select r.RAW_ID, 1, r.RAW_NAME, r.RAW_NAME_RPT from RAW_DICT r where not exists (select 1 from RAW_DICT_LNG l where l.RAW_ID = r.RAW_ID and l.LANG_ID = 1)';
end^
set term ; ^
alter table RAW_DICT drop RAW_NAME;
alter table RAW_DICT drop RAW_NAME_RPT;

/* The raw groups and raw materials the program relies on, the raw categories, */
/* and the raw materials of the demo data set with their composition as fed */
/* (in the base units of their nutrients), with Russian (language 1) and */
/* English (language 2) names. Written with "update or insert", so that the */
/* upgrade can run them again. */

/* Raw groups with a fixed role, and the demo groups under group 2000. */
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (1, null, 1, '2d14509d-f4c5-56e2-b72e-be3e3f3a1347') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (15, 1, 1, '0b2ab542-fc46-5400-82e8-20d453fbf3a9') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (17, 1, 2, 'c7d1642f-e65d-5eea-9e22-7ae9f3cc5c9b') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (18, 1, 3, 'e10df978-ee69-56a6-9e0d-7f34180a60a9') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (265, 1, 4, '93064243-b2df-5171-b02a-6b63d6df5406') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (20, 1, 5, '11b412bc-37bd-5c94-93c1-14c648ce7a20') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (702, 20, 1, 'c8ba5158-9858-56b1-82ef-07a09fe89884') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (28, 1, 6, '3fc3f047-eae0-572f-925f-9106ca988147') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (349, 28, 1, '05288631-1651-5bdf-bc42-77265c37b8f1') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (350, 28, 2, '792c7695-8a2d-5596-a407-a66068127f62') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (417, 350, 1, '6fd340dd-c22d-5362-a0ae-f4a43ad9f204') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (420, 28, 3, '352ef4b4-c2db-5321-b76b-92c5a891c09a') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (29, 1, 7, 'f9f5da1e-ac30-5a15-bbed-e8d8db20029b') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (16, 1, 8, 'c7b58ae5-457a-5371-9e1b-0c1de07d86c5') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2000, 1, 9, '72d04ea1-e4f7-5990-8f6d-a14e5bd0750c') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2001, 2000, 1, 'fad2fcd7-11ba-5f02-b7fd-01a7995aeb06') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2002, 2000, 2, 'ebf81f1d-746f-588f-a8b2-ab45b967d8be') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2003, 2000, 3, '66e520a1-44a6-5ef2-ae2f-ca007ab15850') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2004, 2000, 4, 'bd0b6152-78d8-506c-9e40-50404cdd8e79') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2005, 2000, 5, '3533b5dc-96b6-57b0-9302-e6f2cc82cb66') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2006, 2000, 6, '382ee00e-93d9-5935-a4e6-ad6bab04d644') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2007, 2000, 7, '99cfc120-8948-5748-aac5-86f3558d152e') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2008, 2000, 8, '258b830f-954e-5e6b-ac2f-2d78035c331d') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2009, 2000, 9, '1aea4894-01f5-507c-86d2-2c53f778531f') matching (RAW_GROUP_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (1, 1, 'Сырьё') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (1, 2, 'Raw materials') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (15, 1, 'Служебные позиции') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (15, 2, 'System entries') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (17, 1, 'Витамины') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (17, 2, 'Vitamins') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (18, 1, 'Микроэлементы') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (18, 2, 'Trace elements') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (265, 1, 'Макроэлементы') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (265, 2, 'Macrominerals') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (20, 1, 'Ферменты') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (20, 2, 'Enzymes') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (702, 1, 'Фитазы') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (702, 2, 'Phytases') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (28, 1, 'Прочие добавки') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (28, 2, 'Other additives') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (349, 1, 'Антиоксиданты') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (349, 2, 'Antioxidants') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (350, 1, 'Лекарственные препараты') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (350, 2, 'Medicines') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (417, 1, 'Ветеринарные препараты') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (417, 2, 'Veterinary medicines') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (420, 1, 'Красители') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (420, 2, 'Dyes') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (29, 1, 'Смеси') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (29, 2, 'Blends') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (16, 1, 'Премиксы собственного производства') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (16, 2, 'Own premixes') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2000, 1, 'Демонстрационные данные') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2000, 2, 'Demo data') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2001, 1, 'Зерновые') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2001, 2, 'Grains') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2002, 1, 'Побочные продукты переработки') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2002, 2, 'Processing by-products') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2003, 1, 'Белковые корма растительные') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2003, 2, 'Protein meals') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2004, 1, 'Корма животного происхождения') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2004, 2, 'Animal protein') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2005, 1, 'Масла и жиры') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2005, 2, 'Oils and fats') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2006, 1, 'Минеральные корма') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2006, 2, 'Minerals') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2007, 1, 'Аминокислоты') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2007, 2, 'Amino acids') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2008, 1, 'Добавки и премиксы') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2008, 2, 'Additives and premixes') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2009, 1, 'Объёмистые корма') matching (RAW_GROUP_ID, LANG_ID);
update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (2009, 2, 'Forages') matching (RAW_GROUP_ID, LANG_ID);

/* Raw categories: category 1 marks enzymes. */
update or insert into RAW_CATEGORIES (RAW_CATEGORY_ID) values (1) matching (RAW_CATEGORY_ID);
update or insert into RAW_CATEGORIES (RAW_CATEGORY_ID) values (2) matching (RAW_CATEGORY_ID);
update or insert into RAW_CATEGORIES (RAW_CATEGORY_ID) values (3) matching (RAW_CATEGORY_ID);
update or insert into RAW_CATEGORIES (RAW_CATEGORY_ID) values (4) matching (RAW_CATEGORY_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (1, 1, 'Ферменты', 'Ферменты') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (1, 2, 'Enzymes', 'Enzymes') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (2, 1, 'Лекарственные препараты', 'Лекарственные препараты') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (2, 2, 'Medicines', 'Medicines') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (3, 1, 'Антиоксиданты', 'Антиоксиданты') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (3, 2, 'Antioxidants', 'Antioxidants') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (4, 1, 'Красители', 'Красители') matching (RAW_CATEGORY_ID, LANG_ID);
update or insert into RAW_CATEGORIES_LNG (RAW_CATEGORY_ID, LANG_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) values (4, 2, 'Dyes', 'Dyes') matching (RAW_CATEGORY_ID, LANG_ID);

/* Raw materials with a fixed role: 100 the concentrate line of a recipe, */
/* 101 the ration product, 110 the phytase line, 950 to 999 the lines that */
/* carry nested recipes. Each has dry matter 100 and humidity 0. */
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (100, null, null, '56ee0312-f010-58a3-b8a3-503974eb4716') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (100, 1, 'Концентрат', 'Концентрат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (100, 2, 'Concentrate', 'Concentrate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (100, 15, 100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (100, 1, 'Концентрат', 'Концентрат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (100, 2, 'Concentrate', 'Concentrate') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (100, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (100, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (101, null, null, 'b56c14f9-70ec-5949-86f1-64eb4a87cc75') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (101, 1, 'Рацион', 'Рацион') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (101, 2, 'Ration', 'Ration') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (101, 15, 200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (101, 1, 'Рацион', 'Рацион') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (101, 2, 'Ration', 'Ration') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (101, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (101, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (110, null, null, '6bd1c178-e439-550c-a367-d71d15003bb2') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (110, 1, 'Фитаза', 'Фитаза') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (110, 2, 'Phytase', 'Phytase') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (110, 15, 300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (110, 1, 'Фитаза', 'Фитаза') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (110, 2, 'Phytase', 'Phytase') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (110, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (110, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (950, null, null, '28b14ecb-2648-5a59-964f-6e2c922f5967') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (950, 1, 'Вложенный рецепт 950', 'Вложенный рецепт 950') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (950, 2, 'Nested recipe 950', 'Nested recipe 950') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (950, 15, 400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (950, 1, 'Вложенный рецепт 950', 'Вложенный рецепт 950') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (950, 2, 'Nested recipe 950', 'Nested recipe 950') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (950, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (950, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (951, null, null, '2d026edf-e4f6-5077-bb2c-f1bfabd9df93') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (951, 1, 'Вложенный рецепт 951', 'Вложенный рецепт 951') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (951, 2, 'Nested recipe 951', 'Nested recipe 951') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (951, 15, 500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (951, 1, 'Вложенный рецепт 951', 'Вложенный рецепт 951') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (951, 2, 'Nested recipe 951', 'Nested recipe 951') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (951, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (951, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (952, null, null, 'a16d1f5d-9a70-5f61-94f9-626d8d01785e') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (952, 1, 'Вложенный рецепт 952', 'Вложенный рецепт 952') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (952, 2, 'Nested recipe 952', 'Nested recipe 952') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (952, 15, 600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (952, 1, 'Вложенный рецепт 952', 'Вложенный рецепт 952') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (952, 2, 'Nested recipe 952', 'Nested recipe 952') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (952, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (952, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (953, null, null, 'e713593f-fb43-500f-9ab8-e8866c05f3fa') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (953, 1, 'Вложенный рецепт 953', 'Вложенный рецепт 953') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (953, 2, 'Nested recipe 953', 'Nested recipe 953') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (953, 15, 700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (953, 1, 'Вложенный рецепт 953', 'Вложенный рецепт 953') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (953, 2, 'Nested recipe 953', 'Nested recipe 953') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (953, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (953, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (954, null, null, '7e2dba53-6c77-5450-9272-86cd6317d932') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (954, 1, 'Вложенный рецепт 954', 'Вложенный рецепт 954') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (954, 2, 'Nested recipe 954', 'Nested recipe 954') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (954, 15, 800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (954, 1, 'Вложенный рецепт 954', 'Вложенный рецепт 954') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (954, 2, 'Nested recipe 954', 'Nested recipe 954') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (954, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (954, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (955, null, null, '23996b7a-7dd1-5c10-812f-dc3a56d9c43f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (955, 1, 'Вложенный рецепт 955', 'Вложенный рецепт 955') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (955, 2, 'Nested recipe 955', 'Nested recipe 955') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (955, 15, 900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (955, 1, 'Вложенный рецепт 955', 'Вложенный рецепт 955') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (955, 2, 'Nested recipe 955', 'Nested recipe 955') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (955, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (955, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (956, null, null, '6480eefd-0ca0-5dba-a3ad-73253e37ff2f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (956, 1, 'Вложенный рецепт 956', 'Вложенный рецепт 956') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (956, 2, 'Nested recipe 956', 'Nested recipe 956') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (956, 15, 1000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (956, 1, 'Вложенный рецепт 956', 'Вложенный рецепт 956') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (956, 2, 'Nested recipe 956', 'Nested recipe 956') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (956, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (956, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (957, null, null, '2d97ee7f-d636-5b2f-9c7b-6d0e91fcf344') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (957, 1, 'Вложенный рецепт 957', 'Вложенный рецепт 957') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (957, 2, 'Nested recipe 957', 'Nested recipe 957') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (957, 15, 1100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (957, 1, 'Вложенный рецепт 957', 'Вложенный рецепт 957') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (957, 2, 'Nested recipe 957', 'Nested recipe 957') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (957, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (957, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (958, null, null, '3c56f5fd-5c18-57df-9e7f-0119545f0eaa') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (958, 1, 'Вложенный рецепт 958', 'Вложенный рецепт 958') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (958, 2, 'Nested recipe 958', 'Nested recipe 958') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (958, 15, 1200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (958, 1, 'Вложенный рецепт 958', 'Вложенный рецепт 958') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (958, 2, 'Nested recipe 958', 'Nested recipe 958') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (958, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (958, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (959, null, null, '13beede5-6b7a-532e-bb16-bd4bc69b693f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (959, 1, 'Вложенный рецепт 959', 'Вложенный рецепт 959') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (959, 2, 'Nested recipe 959', 'Nested recipe 959') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (959, 15, 1300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (959, 1, 'Вложенный рецепт 959', 'Вложенный рецепт 959') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (959, 2, 'Nested recipe 959', 'Nested recipe 959') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (959, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (959, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (960, null, null, '62eef3b3-048f-5f91-a28d-822813e46cd4') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (960, 1, 'Вложенный рецепт 960', 'Вложенный рецепт 960') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (960, 2, 'Nested recipe 960', 'Nested recipe 960') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (960, 15, 1400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (960, 1, 'Вложенный рецепт 960', 'Вложенный рецепт 960') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (960, 2, 'Nested recipe 960', 'Nested recipe 960') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (960, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (960, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (961, null, null, 'f91a8823-d9e0-554f-ac98-e0ecf957bac8') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (961, 1, 'Вложенный рецепт 961', 'Вложенный рецепт 961') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (961, 2, 'Nested recipe 961', 'Nested recipe 961') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (961, 15, 1500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (961, 1, 'Вложенный рецепт 961', 'Вложенный рецепт 961') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (961, 2, 'Nested recipe 961', 'Nested recipe 961') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (961, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (961, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (962, null, null, 'dc94d3fe-d4b4-50b8-884d-1febb69364f8') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (962, 1, 'Вложенный рецепт 962', 'Вложенный рецепт 962') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (962, 2, 'Nested recipe 962', 'Nested recipe 962') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (962, 15, 1600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (962, 1, 'Вложенный рецепт 962', 'Вложенный рецепт 962') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (962, 2, 'Nested recipe 962', 'Nested recipe 962') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (962, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (962, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (963, null, null, '6cabad49-a82f-55b6-ab98-8f396095dadc') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (963, 1, 'Вложенный рецепт 963', 'Вложенный рецепт 963') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (963, 2, 'Nested recipe 963', 'Nested recipe 963') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (963, 15, 1700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (963, 1, 'Вложенный рецепт 963', 'Вложенный рецепт 963') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (963, 2, 'Nested recipe 963', 'Nested recipe 963') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (963, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (963, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (964, null, null, '1895b547-8534-5d9f-8502-d828e64c6703') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (964, 1, 'Вложенный рецепт 964', 'Вложенный рецепт 964') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (964, 2, 'Nested recipe 964', 'Nested recipe 964') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (964, 15, 1800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (964, 1, 'Вложенный рецепт 964', 'Вложенный рецепт 964') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (964, 2, 'Nested recipe 964', 'Nested recipe 964') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (964, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (964, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (965, null, null, '8a71868c-9b6f-56f6-8bfe-f62f8ac95ff8') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (965, 1, 'Вложенный рецепт 965', 'Вложенный рецепт 965') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (965, 2, 'Nested recipe 965', 'Nested recipe 965') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (965, 15, 1900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (965, 1, 'Вложенный рецепт 965', 'Вложенный рецепт 965') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (965, 2, 'Nested recipe 965', 'Nested recipe 965') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (965, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (965, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (966, null, null, '61c5e283-7495-5221-b0b9-8ab5cfe42fac') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (966, 1, 'Вложенный рецепт 966', 'Вложенный рецепт 966') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (966, 2, 'Nested recipe 966', 'Nested recipe 966') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (966, 15, 2000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (966, 1, 'Вложенный рецепт 966', 'Вложенный рецепт 966') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (966, 2, 'Nested recipe 966', 'Nested recipe 966') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (966, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (966, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (967, null, null, '3ab1352d-b006-5dc5-b77b-f3c5b6ab0c2b') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (967, 1, 'Вложенный рецепт 967', 'Вложенный рецепт 967') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (967, 2, 'Nested recipe 967', 'Nested recipe 967') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (967, 15, 2100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (967, 1, 'Вложенный рецепт 967', 'Вложенный рецепт 967') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (967, 2, 'Nested recipe 967', 'Nested recipe 967') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (967, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (967, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (968, null, null, 'c03e5086-3a7e-5bd9-88fc-3c913d2b65f4') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (968, 1, 'Вложенный рецепт 968', 'Вложенный рецепт 968') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (968, 2, 'Nested recipe 968', 'Nested recipe 968') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (968, 15, 2200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (968, 1, 'Вложенный рецепт 968', 'Вложенный рецепт 968') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (968, 2, 'Nested recipe 968', 'Nested recipe 968') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (968, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (968, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (969, null, null, '06e99acd-3ed9-5ecc-9241-6b5a6bcd45d9') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (969, 1, 'Вложенный рецепт 969', 'Вложенный рецепт 969') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (969, 2, 'Nested recipe 969', 'Nested recipe 969') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (969, 15, 2300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (969, 1, 'Вложенный рецепт 969', 'Вложенный рецепт 969') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (969, 2, 'Nested recipe 969', 'Nested recipe 969') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (969, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (969, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (970, null, null, '63d0f5fc-5cb4-565d-8a02-e87cab169fa7') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (970, 1, 'Вложенный рецепт 970', 'Вложенный рецепт 970') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (970, 2, 'Nested recipe 970', 'Nested recipe 970') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (970, 15, 2400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (970, 1, 'Вложенный рецепт 970', 'Вложенный рецепт 970') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (970, 2, 'Nested recipe 970', 'Nested recipe 970') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (970, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (970, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (971, null, null, '7c627205-16b8-57c0-9e40-722601b3f5bb') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (971, 1, 'Вложенный рецепт 971', 'Вложенный рецепт 971') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (971, 2, 'Nested recipe 971', 'Nested recipe 971') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (971, 15, 2500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (971, 1, 'Вложенный рецепт 971', 'Вложенный рецепт 971') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (971, 2, 'Nested recipe 971', 'Nested recipe 971') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (971, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (971, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (972, null, null, '9c8ea110-be7a-5738-baa4-eaa9f3eccdb7') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (972, 1, 'Вложенный рецепт 972', 'Вложенный рецепт 972') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (972, 2, 'Nested recipe 972', 'Nested recipe 972') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (972, 15, 2600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (972, 1, 'Вложенный рецепт 972', 'Вложенный рецепт 972') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (972, 2, 'Nested recipe 972', 'Nested recipe 972') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (972, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (972, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (973, null, null, 'cce7ab83-7e94-5b15-a5b3-0bba0b407c97') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (973, 1, 'Вложенный рецепт 973', 'Вложенный рецепт 973') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (973, 2, 'Nested recipe 973', 'Nested recipe 973') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (973, 15, 2700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (973, 1, 'Вложенный рецепт 973', 'Вложенный рецепт 973') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (973, 2, 'Nested recipe 973', 'Nested recipe 973') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (973, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (973, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (974, null, null, '34651014-8d87-5d5a-a923-adad682c366f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (974, 1, 'Вложенный рецепт 974', 'Вложенный рецепт 974') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (974, 2, 'Nested recipe 974', 'Nested recipe 974') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (974, 15, 2800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (974, 1, 'Вложенный рецепт 974', 'Вложенный рецепт 974') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (974, 2, 'Nested recipe 974', 'Nested recipe 974') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (974, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (974, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (975, null, null, '8dbe0e12-746c-5356-a5c1-dc6fd1d7bc96') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (975, 1, 'Вложенный рецепт 975', 'Вложенный рецепт 975') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (975, 2, 'Nested recipe 975', 'Nested recipe 975') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (975, 15, 2900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (975, 1, 'Вложенный рецепт 975', 'Вложенный рецепт 975') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (975, 2, 'Nested recipe 975', 'Nested recipe 975') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (975, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (975, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (976, null, null, '404eaf90-ccd2-52c6-9010-e4602b3aebad') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (976, 1, 'Вложенный рецепт 976', 'Вложенный рецепт 976') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (976, 2, 'Nested recipe 976', 'Nested recipe 976') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (976, 15, 3000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (976, 1, 'Вложенный рецепт 976', 'Вложенный рецепт 976') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (976, 2, 'Nested recipe 976', 'Nested recipe 976') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (976, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (976, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (977, null, null, '6af27da3-f84f-5fda-8812-8ffd1b6353d9') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (977, 1, 'Вложенный рецепт 977', 'Вложенный рецепт 977') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (977, 2, 'Nested recipe 977', 'Nested recipe 977') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (977, 15, 3100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (977, 1, 'Вложенный рецепт 977', 'Вложенный рецепт 977') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (977, 2, 'Nested recipe 977', 'Nested recipe 977') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (977, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (977, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (978, null, null, '89678595-249a-5ea1-ba65-61588f20a4e6') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (978, 1, 'Вложенный рецепт 978', 'Вложенный рецепт 978') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (978, 2, 'Nested recipe 978', 'Nested recipe 978') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (978, 15, 3200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (978, 1, 'Вложенный рецепт 978', 'Вложенный рецепт 978') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (978, 2, 'Nested recipe 978', 'Nested recipe 978') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (978, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (978, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (979, null, null, 'd45aff11-c97b-58c6-9ee8-e0ee67a4d244') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (979, 1, 'Вложенный рецепт 979', 'Вложенный рецепт 979') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (979, 2, 'Nested recipe 979', 'Nested recipe 979') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (979, 15, 3300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (979, 1, 'Вложенный рецепт 979', 'Вложенный рецепт 979') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (979, 2, 'Nested recipe 979', 'Nested recipe 979') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (979, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (979, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (980, null, null, '0ee67259-be89-5034-992d-4786b64326f7') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (980, 1, 'Вложенный рецепт 980', 'Вложенный рецепт 980') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (980, 2, 'Nested recipe 980', 'Nested recipe 980') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (980, 15, 3400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (980, 1, 'Вложенный рецепт 980', 'Вложенный рецепт 980') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (980, 2, 'Nested recipe 980', 'Nested recipe 980') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (980, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (980, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (981, null, null, '7a9f1dd0-abc5-55b3-8c1d-dffa4d63b06d') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (981, 1, 'Вложенный рецепт 981', 'Вложенный рецепт 981') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (981, 2, 'Nested recipe 981', 'Nested recipe 981') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (981, 15, 3500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (981, 1, 'Вложенный рецепт 981', 'Вложенный рецепт 981') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (981, 2, 'Nested recipe 981', 'Nested recipe 981') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (981, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (981, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (982, null, null, '6e54cb23-53ee-5ba4-a629-91b38c327740') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (982, 1, 'Вложенный рецепт 982', 'Вложенный рецепт 982') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (982, 2, 'Nested recipe 982', 'Nested recipe 982') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (982, 15, 3600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (982, 1, 'Вложенный рецепт 982', 'Вложенный рецепт 982') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (982, 2, 'Nested recipe 982', 'Nested recipe 982') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (982, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (982, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (983, null, null, '6a48eb4d-4d34-5b8b-b979-c292abab5e76') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (983, 1, 'Вложенный рецепт 983', 'Вложенный рецепт 983') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (983, 2, 'Nested recipe 983', 'Nested recipe 983') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (983, 15, 3700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (983, 1, 'Вложенный рецепт 983', 'Вложенный рецепт 983') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (983, 2, 'Nested recipe 983', 'Nested recipe 983') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (983, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (983, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (984, null, null, '70af5d2d-a4c0-51ad-a26a-ecbd790176bc') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (984, 1, 'Вложенный рецепт 984', 'Вложенный рецепт 984') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (984, 2, 'Nested recipe 984', 'Nested recipe 984') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (984, 15, 3800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (984, 1, 'Вложенный рецепт 984', 'Вложенный рецепт 984') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (984, 2, 'Nested recipe 984', 'Nested recipe 984') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (984, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (984, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (985, null, null, 'e576edad-bc13-56a8-a046-46dcdd1fbc8c') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (985, 1, 'Вложенный рецепт 985', 'Вложенный рецепт 985') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (985, 2, 'Nested recipe 985', 'Nested recipe 985') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (985, 15, 3900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (985, 1, 'Вложенный рецепт 985', 'Вложенный рецепт 985') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (985, 2, 'Nested recipe 985', 'Nested recipe 985') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (985, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (985, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (986, null, null, 'fd680d0e-772b-5703-b1d7-d053dfff70d8') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (986, 1, 'Вложенный рецепт 986', 'Вложенный рецепт 986') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (986, 2, 'Nested recipe 986', 'Nested recipe 986') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (986, 15, 4000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (986, 1, 'Вложенный рецепт 986', 'Вложенный рецепт 986') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (986, 2, 'Nested recipe 986', 'Nested recipe 986') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (986, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (986, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (987, null, null, 'd5ef59d4-ea47-5104-95ec-6a3187dea28e') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (987, 1, 'Вложенный рецепт 987', 'Вложенный рецепт 987') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (987, 2, 'Nested recipe 987', 'Nested recipe 987') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (987, 15, 4100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (987, 1, 'Вложенный рецепт 987', 'Вложенный рецепт 987') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (987, 2, 'Nested recipe 987', 'Nested recipe 987') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (987, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (987, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (988, null, null, '4ec6851c-c96a-53cb-9eb9-ab33411c9099') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (988, 1, 'Вложенный рецепт 988', 'Вложенный рецепт 988') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (988, 2, 'Nested recipe 988', 'Nested recipe 988') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (988, 15, 4200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (988, 1, 'Вложенный рецепт 988', 'Вложенный рецепт 988') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (988, 2, 'Nested recipe 988', 'Nested recipe 988') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (988, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (988, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (989, null, null, 'f31ebfb1-2480-550e-bedf-afec86282dcd') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (989, 1, 'Вложенный рецепт 989', 'Вложенный рецепт 989') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (989, 2, 'Nested recipe 989', 'Nested recipe 989') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (989, 15, 4300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (989, 1, 'Вложенный рецепт 989', 'Вложенный рецепт 989') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (989, 2, 'Nested recipe 989', 'Nested recipe 989') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (989, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (989, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (990, null, null, '3ccf6e57-9cfd-5699-8302-79980d65bc2b') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (990, 1, 'Вложенный рецепт 990', 'Вложенный рецепт 990') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (990, 2, 'Nested recipe 990', 'Nested recipe 990') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (990, 15, 4400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (990, 1, 'Вложенный рецепт 990', 'Вложенный рецепт 990') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (990, 2, 'Nested recipe 990', 'Nested recipe 990') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (990, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (990, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (991, null, null, '97ee6e6c-08c8-5397-877d-04f921929706') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (991, 1, 'Вложенный рецепт 991', 'Вложенный рецепт 991') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (991, 2, 'Nested recipe 991', 'Nested recipe 991') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (991, 15, 4500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (991, 1, 'Вложенный рецепт 991', 'Вложенный рецепт 991') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (991, 2, 'Nested recipe 991', 'Nested recipe 991') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (991, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (991, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (992, null, null, 'c7ba8ea8-0294-5ba3-845c-1698af431fac') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (992, 1, 'Вложенный рецепт 992', 'Вложенный рецепт 992') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (992, 2, 'Nested recipe 992', 'Nested recipe 992') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (992, 15, 4600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (992, 1, 'Вложенный рецепт 992', 'Вложенный рецепт 992') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (992, 2, 'Nested recipe 992', 'Nested recipe 992') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (992, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (992, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (993, null, null, 'f787c5a4-561d-5c7e-80a5-bd6e2e044d1b') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (993, 1, 'Вложенный рецепт 993', 'Вложенный рецепт 993') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (993, 2, 'Nested recipe 993', 'Nested recipe 993') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (993, 15, 4700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (993, 1, 'Вложенный рецепт 993', 'Вложенный рецепт 993') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (993, 2, 'Nested recipe 993', 'Nested recipe 993') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (993, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (993, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (994, null, null, '5afb762f-950a-51bd-ae4c-f63eced1c7e1') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (994, 1, 'Вложенный рецепт 994', 'Вложенный рецепт 994') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (994, 2, 'Nested recipe 994', 'Nested recipe 994') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (994, 15, 4800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (994, 1, 'Вложенный рецепт 994', 'Вложенный рецепт 994') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (994, 2, 'Nested recipe 994', 'Nested recipe 994') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (994, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (994, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (995, null, null, 'c2d024bc-46ed-5ee6-badb-2ccb3d78bf10') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (995, 1, 'Вложенный рецепт 995', 'Вложенный рецепт 995') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (995, 2, 'Nested recipe 995', 'Nested recipe 995') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (995, 15, 4900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (995, 1, 'Вложенный рецепт 995', 'Вложенный рецепт 995') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (995, 2, 'Nested recipe 995', 'Nested recipe 995') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (995, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (995, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (996, null, null, 'fb812ccb-ff5e-5987-badb-8cb288040267') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (996, 1, 'Вложенный рецепт 996', 'Вложенный рецепт 996') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (996, 2, 'Nested recipe 996', 'Nested recipe 996') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (996, 15, 5000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (996, 1, 'Вложенный рецепт 996', 'Вложенный рецепт 996') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (996, 2, 'Nested recipe 996', 'Nested recipe 996') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (996, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (996, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (997, null, null, '8e705089-ab46-591f-9f5c-a371265844e0') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (997, 1, 'Вложенный рецепт 997', 'Вложенный рецепт 997') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (997, 2, 'Nested recipe 997', 'Nested recipe 997') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (997, 15, 5100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (997, 1, 'Вложенный рецепт 997', 'Вложенный рецепт 997') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (997, 2, 'Nested recipe 997', 'Nested recipe 997') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (997, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (997, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (998, null, null, '3de8dd4a-46a0-5ad8-8e65-066037be78ef') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (998, 1, 'Вложенный рецепт 998', 'Вложенный рецепт 998') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (998, 2, 'Nested recipe 998', 'Nested recipe 998') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (998, 15, 5200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (998, 1, 'Вложенный рецепт 998', 'Вложенный рецепт 998') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (998, 2, 'Nested recipe 998', 'Nested recipe 998') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (998, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (998, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (999, null, null, 'e397ab6a-918a-525e-bf9f-e809afc85bc4') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (999, 1, 'Вложенный рецепт 999', 'Вложенный рецепт 999') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (999, 2, 'Nested recipe 999', 'Nested recipe 999') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (999, 15, 5300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (999, 1, 'Вложенный рецепт 999', 'Вложенный рецепт 999') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (999, 2, 'Nested recipe 999', 'Nested recipe 999') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (999, 18, 100, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (999, 17, 0, 0, 0, 4) matching (RAW_ID, QLT_ID);

/* The demo raw materials: values as fed in the base unit of each nutrient */
/* (poultry energy in kcal/100 g, pig energy in MJ/kg), on dry matter as */
/* value / DM x 100, kept by hand (no formulas). */
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2001, null, 'MAIZE', '727bc77f-fc50-5da2-9d25-6887ad630db6') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2001, 1, 'Кукуруза', 'Кукуруза') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2001, 2, 'Maize grain', 'Maize grain') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2001, 2001, 100000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2001, 1, 'Кукуруза', 'Кукуруза') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2001, 2, 'Maize grain', 'Maize grain') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2002, null, 'WHEAT', '5fe30a3f-8c74-5f09-8fd9-f1b5ef688b4e') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2002, 1, 'Пшеница фуражная', 'Пшеница фуражная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2002, 2, 'Feed wheat', 'Feed wheat') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2002, 2001, 100100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2002, 1, 'Пшеница фуражная', 'Пшеница фуражная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2002, 2, 'Feed wheat', 'Feed wheat') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2003, null, 'BARLEY', '4fa0f225-9738-57aa-8a28-e32a7a76d970') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2003, 1, 'Ячмень', 'Ячмень') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2003, 2, 'Barley', 'Barley') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2003, 2001, 100200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2003, 1, 'Ячмень', 'Ячмень') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2003, 2, 'Barley', 'Barley') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2004, null, 'OATS', 'd42ba0b9-7511-5594-8abd-a3b1ccd50e17') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2004, 1, 'Овёс', 'Овёс') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2004, 2, 'Oats', 'Oats') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2004, 2001, 100300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2004, 1, 'Овёс', 'Овёс') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2004, 2, 'Oats', 'Oats') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2005, null, 'RYE', '8f846bae-cb61-5dcd-b2c3-327b17231a25') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2005, 1, 'Рожь', 'Рожь') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2005, 2, 'Rye', 'Rye') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2005, 2001, 100400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2005, 1, 'Рожь', 'Рожь') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2005, 2, 'Rye', 'Rye') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2006, null, 'TRITIC', '47f02809-2a23-5bab-9c14-f00acf1970b2') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2006, 1, 'Тритикале', 'Тритикале') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2006, 2, 'Triticale', 'Triticale') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2006, 2001, 100500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2006, 1, 'Тритикале', 'Тритикале') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2006, 2, 'Triticale', 'Triticale') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2007, null, 'WBRAN', '3af16a41-8892-5237-a5bb-ddb0aab691f7') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2007, 1, 'Отруби пшеничные', 'Отруби пшеничные') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2007, 2, 'Wheat bran', 'Wheat bran') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2007, 2002, 100600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2007, 1, 'Отруби пшеничные', 'Отруби пшеничные') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2007, 2, 'Wheat bran', 'Wheat bran') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2008, null, 'DDGS', '232f58f8-2625-58b9-9f3c-b4018fea3317') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2008, 1, 'Барда кукурузная сухая (DDGS)', 'Барда кукурузная сухая (DDGS)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2008, 2, 'Maize distillers dried grains with solubles (DDGS)', 'Maize distillers dried grains with solubles (DDGS)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2008, 2002, 100700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2008, 1, 'Барда кукурузная сухая (DDGS)', 'Барда кукурузная сухая (DDGS)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2008, 2, 'Maize distillers dried grains with solubles (DDGS)', 'Maize distillers dried grains with solubles (DDGS)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2009, null, 'BEETPULP', '52e8a258-60e6-5ee5-a744-b1d6fa7372ad') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2009, 1, 'Жом свекловичный сушёный', 'Жом свекловичный сушёный') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2009, 2, 'Dried sugar beet pulp', 'Dried sugar beet pulp') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2009, 2002, 100800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2009, 1, 'Жом свекловичный сушёный', 'Жом свекловичный сушёный') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2009, 2, 'Dried sugar beet pulp', 'Dried sugar beet pulp') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2010, null, 'CGM', '12efeada-b477-58e4-82e5-f46cc746ce03') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2010, 1, 'Глютен кукурузный 60 %', 'Глютен кукурузный 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2010, 2, 'Maize gluten meal 60 %', 'Maize gluten meal 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2010, 2003, 100900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2010, 1, 'Глютен кукурузный 60 %', 'Глютен кукурузный 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2010, 2, 'Maize gluten meal 60 %', 'Maize gluten meal 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2011, null, 'SBM46', 'a16cc787-a014-54c6-8d6a-a23009a6e93c') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2011, 1, 'Шрот соевый 46 %', 'Шрот соевый 46 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2011, 2, 'Soybean meal 46 %', 'Soybean meal 46 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2011, 2003, 101000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2011, 1, 'Шрот соевый 46 %', 'Шрот соевый 46 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2011, 2, 'Soybean meal 46 %', 'Soybean meal 46 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2012, null, 'FFSOY', '2aca9928-c105-5a25-80f5-fe596d78b4c4') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2012, 1, 'Соя полножирная экструдированная', 'Соя полножирная экструдированная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2012, 2, 'Full-fat soybean extruded', 'Full-fat soybean extruded') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2012, 2003, 101100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2012, 1, 'Соя полножирная экструдированная', 'Соя полножирная экструдированная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2012, 2, 'Full-fat soybean extruded', 'Full-fat soybean extruded') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2013, null, 'SFM', '9a0f78e4-e73c-5903-b0da-f2cf94103e57') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2013, 1, 'Шрот подсолнечный 36 %', 'Шрот подсолнечный 36 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2013, 2, 'Sunflower meal 36 %', 'Sunflower meal 36 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2013, 2003, 101200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2013, 1, 'Шрот подсолнечный 36 %', 'Шрот подсолнечный 36 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2013, 2, 'Sunflower meal 36 %', 'Sunflower meal 36 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2014, null, 'RSM', '3a0e8ff5-93a5-574f-b1a7-fa380efef089') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2014, 1, 'Шрот рапсовый', 'Шрот рапсовый') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2014, 2, 'Rapeseed meal', 'Rapeseed meal') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2014, 2003, 101300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2014, 1, 'Шрот рапсовый', 'Шрот рапсовый') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2014, 2, 'Rapeseed meal', 'Rapeseed meal') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2015, null, 'PEAS', '451764d1-0d5b-5d2a-b596-bcd98ae98243') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2015, 1, 'Горох', 'Горох') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2015, 2, 'Peas', 'Peas') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2015, 2003, 101400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2015, 1, 'Горох', 'Горох') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2015, 2, 'Peas', 'Peas') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2016, null, 'FISH65', 'e3c6fe8c-16eb-53e6-ae01-330bb2b03efe') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2016, 1, 'Мука рыбная 65 %', 'Мука рыбная 65 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2016, 2, 'Fish meal 65 %', 'Fish meal 65 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2016, 2004, 101500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2016, 1, 'Мука рыбная 65 %', 'Мука рыбная 65 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2016, 2, 'Fish meal 65 %', 'Fish meal 65 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2017, null, 'MBM', '2addf9c2-631c-5e40-93b2-5600b18fb17e') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2017, 1, 'Мука мясокостная 50 %', 'Мука мясокостная 50 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2017, 2, 'Meat and bone meal 50 %', 'Meat and bone meal 50 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2017, 2004, 101600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2017, 1, 'Мука мясокостная 50 %', 'Мука мясокостная 50 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2017, 2, 'Meat and bone meal 50 %', 'Meat and bone meal 50 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2018, null, 'SOYOIL', '88020c71-22e8-5517-a6d5-20dadfab4dbd') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2018, 1, 'Масло соевое', 'Масло соевое') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2018, 2, 'Soybean oil', 'Soybean oil') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2018, 2005, 101700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2018, 1, 'Масло соевое', 'Масло соевое') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2018, 2, 'Soybean oil', 'Soybean oil') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2019, null, 'SUNOIL', 'f4aa91fe-9db7-53ee-9fc9-479604b7ac43') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2019, 1, 'Масло подсолнечное', 'Масло подсолнечное') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2019, 2, 'Sunflower oil', 'Sunflower oil') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2019, 2005, 101800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2019, 1, 'Масло подсолнечное', 'Масло подсолнечное') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2019, 2, 'Sunflower oil', 'Sunflower oil') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2020, null, 'LIMEST', 'd2f418b9-ff6b-579d-888f-591831239199') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2020, 1, 'Известняковая мука', 'Известняковая мука') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2020, 2, 'Limestone', 'Limestone') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2020, 2006, 101900, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2020, 1, 'Известняковая мука', 'Известняковая мука') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2020, 2, 'Limestone', 'Limestone') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2021, null, 'MCP', '45ff822a-6a15-5a71-8cf7-c689abf7792f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2021, 1, 'Монокальцийфосфат', 'Монокальцийфосфат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2021, 2, 'Monocalcium phosphate', 'Monocalcium phosphate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2021, 2006, 102000, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2021, 1, 'Монокальцийфосфат', 'Монокальцийфосфат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2021, 2, 'Monocalcium phosphate', 'Monocalcium phosphate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2022, null, 'DCP', '4e7034fe-b442-59c2-8043-0ff9dbc0cc09') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2022, 1, 'Дикальцийфосфат', 'Дикальцийфосфат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2022, 2, 'Dicalcium phosphate', 'Dicalcium phosphate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2022, 2006, 102100, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2022, 1, 'Дикальцийфосфат', 'Дикальцийфосфат') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2022, 2, 'Dicalcium phosphate', 'Dicalcium phosphate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2023, null, 'SALT', 'b6ef3f1f-ffb5-58bf-aeab-2a39e85c6c81') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2023, 1, 'Соль поваренная', 'Соль поваренная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2023, 2, 'Salt (sodium chloride)', 'Salt (sodium chloride)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2023, 2006, 102200, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2023, 1, 'Соль поваренная', 'Соль поваренная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2023, 2, 'Salt (sodium chloride)', 'Salt (sodium chloride)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2024, null, 'NABIC', '5c9b6046-f4d2-5639-b9fa-c25d78aa1a3d') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2024, 1, 'Натрий двууглекислый', 'Натрий двууглекислый') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2024, 2, 'Sodium bicarbonate', 'Sodium bicarbonate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2024, 2006, 102300, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2024, 1, 'Натрий двууглекислый', 'Натрий двууглекислый') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2024, 2, 'Sodium bicarbonate', 'Sodium bicarbonate') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2025, null, 'LYSHCL', '5ad6658f-78ae-5a08-ab14-cad0e2472c3d') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2025, 1, 'L-лизин монохлоргидрат 78 %', 'L-лизин монохлоргидрат 78 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2025, 2, 'L-lysine HCl 78 %', 'L-lysine HCl 78 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2025, 2007, 102400, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2025, 1, 'L-лизин монохлоргидрат 78 %', 'L-лизин монохлоргидрат 78 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2025, 2, 'L-lysine HCl 78 %', 'L-lysine HCl 78 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2026, null, 'DLMET', '71ae96ba-2950-5d42-a49a-64875be16f9d') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2026, 1, 'DL-метионин 99 %', 'DL-метионин 99 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2026, 2, 'DL-methionine 99 %', 'DL-methionine 99 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2026, 2007, 102500, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2026, 1, 'DL-метионин 99 %', 'DL-метионин 99 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2026, 2, 'DL-methionine 99 %', 'DL-methionine 99 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2027, null, 'LTHR', '6b09322b-cdd4-5844-88bb-0719b70e3a61') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2027, 1, 'L-треонин 98,5 %', 'L-треонин 98,5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2027, 2, 'L-threonine 98.5 %', 'L-threonine 98.5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2027, 2007, 102600, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2027, 1, 'L-треонин 98,5 %', 'L-треонин 98,5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2027, 2, 'L-threonine 98.5 %', 'L-threonine 98.5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2028, null, 'LTRP', 'ab4e9e05-6f13-5583-99cd-b811d7733c40') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2028, 1, 'L-триптофан 98 %', 'L-триптофан 98 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2028, 2, 'L-tryptophan 98 %', 'L-tryptophan 98 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2028, 2007, 102700, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2028, 1, 'L-триптофан 98 %', 'L-триптофан 98 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2028, 2, 'L-tryptophan 98 %', 'L-tryptophan 98 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2029, null, 'CHOL60', 'dac4355f-6a32-5c10-a091-c1daa02293fa') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2029, 1, 'Холинхлорид 60 %', 'Холинхлорид 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2029, 2, 'Choline chloride 60 %', 'Choline chloride 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2029, 2008, 102800, 1, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2029, 1, 'Холинхлорид 60 %', 'Холинхлорид 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2029, 2, 'Choline chloride 60 %', 'Choline chloride 60 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2030, null, 'PMX_BR05', 'eaebd34e-9265-5001-b8e0-4ccb54afb4e7') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2030, 1, 'Премикс для бройлеров 0,5 %', 'Премикс для бройлеров 0,5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2030, 2, 'Broiler premix 0.5 %', 'Broiler premix 0.5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2030, 2008, 102900, 1, 1, null, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2030, 1, 'Премикс для бройлеров 0,5 %', 'Премикс для бройлеров 0,5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2030, 2, 'Broiler premix 0.5 %', 'Broiler premix 0.5 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2031, null, 'PMX_LAY1', '4968ffb8-1e87-5a3f-a64e-7119dd8b1b26') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2031, 1, 'Премикс для кур-несушек 1 %', 'Премикс для кур-несушек 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2031, 2, 'Layer premix 1 %', 'Layer premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2031, 2008, 103000, 1, 1, null, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2031, 1, 'Премикс для кур-несушек 1 %', 'Премикс для кур-несушек 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2031, 2, 'Layer premix 1 %', 'Layer premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2032, null, 'PMX_PIG1', '4afacf0b-63b3-5538-85c0-00702705e047') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2032, 1, 'Премикс для свиней 1 %', 'Премикс для свиней 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2032, 2, 'Pig premix 1 %', 'Pig premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2032, 2008, 103100, 1, 1, null, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2032, 1, 'Премикс для свиней 1 %', 'Премикс для свиней 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2032, 2, 'Pig premix 1 %', 'Pig premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2033, null, 'PMX_CAT1', 'c7a43b36-4d3d-5ec7-a9a4-f1995860756f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2033, 1, 'Премикс для КРС 1 %', 'Премикс для КРС 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2033, 2, 'Cattle premix 1 %', 'Cattle premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2033, 2008, 103200, 1, 1, null, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2033, 1, 'Премикс для КРС 1 %', 'Премикс для КРС 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2033, 2, 'Cattle premix 1 %', 'Cattle premix 1 %') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2034, null, 'ALFALFA', 'a9f12c09-f9cd-5847-9a20-d88d26500bf6') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2034, 1, 'Мука травяная люцерновая', 'Мука травяная люцерновая') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2034, 2, 'Alfalfa meal (dehydrated)', 'Alfalfa meal (dehydrated)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2034, 2009, 103300, 2, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2034, 1, 'Мука травяная люцерновая', 'Мука травяная люцерновая') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2034, 2, 'Alfalfa meal (dehydrated)', 'Alfalfa meal (dehydrated)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2035, null, 'MAIZESIL', '67343e9f-f5a8-51ba-9278-fe85306530fe') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2035, 1, 'Силос кукурузный', 'Силос кукурузный') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2035, 2, 'Maize silage', 'Maize silage') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2035, 2009, 103400, 2, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2035, 1, 'Силос кукурузный', 'Силос кукурузный') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2035, 2, 'Maize silage', 'Maize silage') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2036, null, 'GRASSSIL', '6cd455be-ede1-55b3-87ff-ffaaa2847ceb') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2036, 1, 'Силос травяной', 'Силос травяной') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2036, 2, 'Grass silage', 'Grass silage') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2036, 2009, 103500, 2, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2036, 1, 'Силос травяной', 'Силос травяной') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2036, 2, 'Grass silage', 'Grass silage') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2037, null, 'HAY', 'ad9e6b41-efe5-5ec3-8ace-1608c5ae655d') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2037, 1, 'Сено луговое', 'Сено луговое') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2037, 2, 'Meadow hay', 'Meadow hay') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2037, 2009, 103600, 2, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2037, 1, 'Сено луговое', 'Сено луговое') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2037, 2, 'Meadow hay', 'Meadow hay') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2038, null, 'STRAW', 'b15edc1e-5a08-5b6f-93aa-ba4f5b63ccac') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2038, 1, 'Солома ячменная', 'Солома ячменная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2038, 2, 'Barley straw', 'Barley straw') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2038, 2009, 103700, 2, 1, null, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2038, 1, 'Солома ячменная', 'Солома ячменная') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2038, 2, 'Barley straw', 'Barley straw') matching (RAW_ID, LANG_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 18, 87, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 17, 13, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 7, 8, 9.195402299, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 9, 3.7, 4.252873563, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 10, 2.2, 2.528735632, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 301, 9.5, 10.91954023, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 302, 2.8, 3.218390805, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 15, 1.3, 1.494252874, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 303, 62, 71.264367816, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 304, 1.6, 1.83908046, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 123, 335, 385.057471264, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 4, 13.983912, 16.073462069, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 307, 11.053152, 12.704772414, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 102, 7.3, 8.390804598, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 49, 0.03, 0.034482759, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 50, 0.26, 0.298850575, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 48, 0.08, 0.091954023, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 55, 0.02, 0.022988506, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 57, 0.05, 0.057471264, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 305, 0.33, 0.379310345, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 20, 0.24, 0.275862069, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 22, 0.17, 0.195402299, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 23, 0.35, 0.402298851, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 31, 0.29, 0.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 24, 0.06, 0.068965517, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 25, 0.38, 0.436781609, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 232, 0.19, 0.218390805, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 234, 0.15, 0.172413793, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 306, 1.9, 2.183908046, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2001, 88, 550, 632.183908046, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 18, 87.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 17, 12.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 7, 12.5, 14.285714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 9, 1.8, 2.057142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 10, 2.5, 2.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 301, 11.5, 13.142857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 302, 3.2, 3.657142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 15, 1.7, 1.942857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 303, 58, 66.285714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 304, 2.5, 2.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 123, 310, 354.285714286, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 4, 13.39776, 15.311725714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 307, 10.132056, 11.579492571, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 102, 7.4, 8.457142857, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 49, 0.05, 0.057142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 50, 0.33, 0.377142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 48, 0.15, 0.171428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 55, 0.01, 0.011428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 57, 0.06, 0.068571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 305, 0.42, 0.48, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 20, 0.34, 0.388571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 22, 0.19, 0.217142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 23, 0.47, 0.537142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 31, 0.36, 0.411428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 24, 0.15, 0.171428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 25, 0.58, 0.662857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 232, 0.28, 0.32, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 234, 0.17, 0.194285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 306, 0.8, 0.914285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2002, 88, 1000, 1142.857142857, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 18, 87, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 17, 13, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 7, 10.8, 12.413793103, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 9, 2, 2.298850575, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 10, 4.8, 5.517241379, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 301, 18, 20.689655172, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 302, 5.5, 6.32183908, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 15, 2.4, 2.75862069, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 303, 52, 59.770114943, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 304, 2, 2.298850575, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 123, 275, 316.091954023, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 4, 12.518532, 14.389117241, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 307, 9.62964, 11.068551724, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 102, 6.9, 7.931034483, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 49, 0.06, 0.068965517, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 50, 0.35, 0.402298851, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 48, 0.14, 0.16091954, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 55, 0.02, 0.022988506, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 57, 0.12, 0.137931034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 305, 0.5, 0.574712644, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 20, 0.38, 0.436781609, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 22, 0.18, 0.206896552, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 23, 0.42, 0.482758621, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 31, 0.36, 0.413793103, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 24, 0.13, 0.149425287, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 25, 0.52, 0.597701149, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 232, 0.29, 0.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 234, 0.15, 0.172413793, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 306, 0.9, 1.034482759, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2003, 88, 1000, 1149.425287356, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 18, 88, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 17, 12, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 7, 10.5, 11.931818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 9, 4.5, 5.113636364, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 10, 10.5, 11.931818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 301, 28, 31.818181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 302, 14, 15.909090909, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 15, 3, 3.409090909, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 303, 38, 43.181818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 304, 1.5, 1.704545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 123, 255, 289.772727273, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 4, 11.30436, 12.845863636, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 307, 8.58294, 9.753340909, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 102, 6, 6.818181818, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 49, 0.09, 0.102272727, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 50, 0.32, 0.363636364, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 48, 0.11, 0.125, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 55, 0.03, 0.034090909, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 57, 0.09, 0.102272727, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 305, 0.45, 0.511363636, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 20, 0.42, 0.477272727, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 22, 0.18, 0.204545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 23, 0.48, 0.545454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 31, 0.35, 0.397727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 24, 0.13, 0.147727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 25, 0.7, 0.795454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 232, 0.3, 0.340909091, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 234, 0.15, 0.170454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 306, 1.6, 1.818181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2004, 88, 950, 1079.545454545, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 18, 87.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 17, 12.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 7, 9.5, 10.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 9, 1.6, 1.828571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 10, 2.4, 2.742857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 301, 13, 14.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 302, 3, 3.428571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 15, 1.8, 2.057142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 303, 56, 64, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 304, 5, 5.714285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 123, 265, 302.857142857, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 4, 13.104684, 14.976781714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 307, 10.173924, 11.627341714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 102, 7.3, 8.342857143, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 49, 0.06, 0.068571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 50, 0.31, 0.354285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 48, 0.12, 0.137142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 55, 0.02, 0.022857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 57, 0.03, 0.034285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 305, 0.48, 0.548571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 20, 0.37, 0.422857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 22, 0.16, 0.182857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 23, 0.37, 0.422857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 31, 0.31, 0.354285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 24, 0.1, 0.114285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 25, 0.48, 0.548571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 232, 0.27, 0.308571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 234, 0.13, 0.148571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 306, 0.6, 0.685714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2005, 88, 420, 480, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 18, 87.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 17, 12.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 7, 11.5, 13.142857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 9, 1.6, 1.828571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 10, 2.6, 2.971428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 301, 12.5, 14.285714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 302, 3.5, 4, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 15, 1.9, 2.171428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 303, 58, 66.285714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 304, 3.5, 4, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 123, 305, 348.571428571, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 4, 13.39776, 15.311725714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 307, 10.173924, 11.627341714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 102, 7.3, 8.342857143, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 49, 0.05, 0.057142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 50, 0.33, 0.377142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 48, 0.14, 0.16, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 55, 0.02, 0.022857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 57, 0.05, 0.057142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 305, 0.48, 0.548571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 20, 0.39, 0.445714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 22, 0.19, 0.217142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 23, 0.44, 0.502857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 31, 0.35, 0.4, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 24, 0.13, 0.148571429, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 25, 0.56, 0.64, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 232, 0.32, 0.365714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 234, 0.17, 0.194285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 306, 0.8, 0.914285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2006, 88, 450, 514.285714286, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 18, 88, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 17, 12, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 7, 15.5, 17.613636364, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 9, 4, 4.545454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 10, 10, 11.363636364, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 301, 42, 47.727272727, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 302, 12.5, 14.204545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 15, 5.5, 6.25, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 303, 18, 20.454545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 304, 5, 5.681818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 123, 150, 170.454545455, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 4, 9.62964, 10.942772727, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 307, 6.69888, 7.612363636, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 102, 5.7, 6.477272727, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 49, 0.13, 0.147727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 50, 1.05, 1.193181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 48, 0.35, 0.397727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 55, 0.04, 0.045454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 57, 0.07, 0.079545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 305, 1.25, 1.420454545, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 20, 0.6, 0.681818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 22, 0.23, 0.261363636, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 23, 0.55, 0.625, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 31, 0.5, 0.568181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 24, 0.22, 0.25, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 25, 1, 1.136363636, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 232, 0.44, 0.5, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 234, 0.17, 0.193181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 306, 2, 2.272727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2007, 88, 1000, 1136.363636364, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 18, 89, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 17, 11, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 7, 27, 30.337078652, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 9, 9.5, 10.674157303, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 10, 7.5, 8.426966292, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 301, 33, 37.078651685, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 302, 11, 12.359550562, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 15, 4.8, 5.393258427, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 303, 6, 6.741573034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 304, 1.5, 1.685393258, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 123, 285, 320.224719101, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 4, 13.81644, 15.524089888, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 307, 9.4203, 10.584606742, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 102, 7.4, 8.314606742, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 49, 0.07, 0.078651685, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 50, 0.78, 0.876404494, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 48, 0.5, 0.561797753, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 55, 0.2, 0.224719101, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 57, 0.18, 0.202247191, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 305, 0.95, 1.06741573, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 20, 0.78, 0.876404494, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 22, 0.54, 0.606741573, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 23, 1.08, 1.213483146, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 31, 1, 1.123595506, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 24, 0.21, 0.235955056, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 25, 1.15, 1.292134831, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 232, 0.5, 0.561797753, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 234, 0.43, 0.483146067, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 306, 5, 5.617977528, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2008, 88, 2400, 2696.629213483, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 18, 89, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 17, 11, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 7, 9, 10.112359551, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 9, 0.8, 0.898876404, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 10, 18, 20.224719101, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 301, 40, 44.943820225, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 302, 21, 23.595505618, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 15, 6.5, 7.303370787, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 304, 6, 6.741573034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 123, 90, 101.123595506, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 4, 10.25766, 11.525460674, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 307, 6.07086, 6.821191011, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 102, 6.5, 7.303370787, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 49, 0.85, 0.95505618, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 50, 0.09, 0.101123596, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 48, 0.03, 0.033707865, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 55, 0.2, 0.224719101, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 57, 0.05, 0.056179775, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 305, 0.5, 0.561797753, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 20, 0.52, 0.584269663, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 22, 0.07, 0.078651685, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 23, 0.13, 0.146067416, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 31, 0.38, 0.426966292, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 24, 0.1, 0.112359551, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 25, 0.32, 0.359550562, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 232, 0.25, 0.280898876, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 234, 0.04, 0.04494382, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 306, 0.2, 0.224719101, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2009, 88, 800, 898.876404494, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 18, 90, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 17, 10, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 7, 60, 66.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 9, 2.5, 2.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 10, 1.5, 1.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 301, 6, 6.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 302, 2.5, 2.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 15, 1.8, 2, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 303, 15, 16.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 304, 0.5, 0.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 123, 370, 411.111111111, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 4, 16.32852, 18.1428, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 307, 11.09502, 12.3278, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 102, 8.3, 9.222222222, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 49, 0.05, 0.055555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 50, 0.5, 0.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 48, 0.16, 0.177777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 55, 0.05, 0.055555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 57, 0.06, 0.066666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 305, 0.3, 0.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 20, 1, 1.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 22, 1.4, 1.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 23, 2.5, 2.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 31, 2, 2.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 24, 0.3, 0.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 25, 1.9, 2.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 232, 0.8, 0.888888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 234, 1.27, 1.411111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 306, 1.2, 1.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2010, 88, 350, 388.888888889, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 18, 88.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 17, 11.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 7, 46, 51.97740113, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 9, 1.5, 1.694915254, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 10, 5.5, 6.214689266, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 301, 12, 13.559322034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 302, 7.5, 8.474576271, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 15, 6.5, 7.344632768, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 303, 2, 2.259887006, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 304, 8, 9.039548023, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 123, 233, 263.276836158, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 4, 13.6071, 15.375254237, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 307, 8.457336, 9.556311864, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 102, 7.4, 8.361581921, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 49, 0.3, 0.338983051, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 50, 0.65, 0.734463277, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 48, 0.22, 0.248587571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 55, 0.02, 0.02259887, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 57, 0.05, 0.056497175, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 305, 2.1, 2.372881356, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 20, 2.85, 3.220338983, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 22, 0.63, 0.711864407, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 23, 1.32, 1.491525424, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 31, 1.8, 2.033898305, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 24, 0.62, 0.700564972, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 25, 3.35, 3.785310734, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 232, 2.55, 2.881355932, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 234, 0.57, 0.644067797, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 306, 0.7, 0.790960452, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2011, 88, 2700, 3050.847457627, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 18, 90, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 17, 10, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 7, 36, 40, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 9, 18.5, 20.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 10, 5, 5.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 301, 11, 12.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 302, 6.5, 7.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 15, 5, 5.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 303, 3, 3.333333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 304, 7, 7.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 123, 335, 372.222222222, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 4, 15.90984, 17.6776, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 307, 10.88568, 12.0952, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 102, 9.2, 10.222222222, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 49, 0.25, 0.277777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 50, 0.55, 0.611111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 48, 0.2, 0.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 55, 0.02, 0.022222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 57, 0.03, 0.033333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 305, 1.65, 1.833333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 20, 2.2, 2.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 22, 0.5, 0.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 23, 1.05, 1.166666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 31, 1.4, 1.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 24, 0.47, 0.522222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 25, 2.6, 2.888888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 232, 1.9, 2.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 234, 0.43, 0.477777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 306, 9.5, 10.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2012, 88, 2300, 2555.555555556, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 18, 90, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 17, 10, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 7, 36, 40, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 9, 1.8, 2, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 10, 18, 20, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 301, 36, 40, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 302, 24, 26.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 15, 6.5, 7.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 303, 1, 1.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 304, 5.5, 6.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 123, 185, 205.555555556, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 4, 10.25766, 11.3974, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 307, 6.2802, 6.978, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 102, 5.7, 6.333333333, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 49, 0.38, 0.422222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 50, 1.1, 1.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 48, 0.25, 0.277777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 55, 0.02, 0.022222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 57, 0.1, 0.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 305, 1.3, 1.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 20, 1.25, 1.388888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 22, 0.8, 0.888888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 23, 1.4, 1.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 31, 1.3, 1.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 24, 0.45, 0.5, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 25, 2.9, 3.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 232, 0.97, 1.077777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 234, 0.7, 0.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 306, 1.1, 1.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2013, 88, 2800, 3111.111111111, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 18, 89, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 17, 11, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 7, 35, 39.325842697, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 9, 2.5, 2.808988764, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 10, 12.5, 14.04494382, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 301, 28, 31.460674157, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 302, 19, 21.348314607, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 15, 7, 7.865168539, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 303, 1.5, 1.685393258, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 304, 7, 7.865168539, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 123, 200, 224.719101124, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 4, 11.09502, 12.466314607, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 307, 6.69888, 7.526831461, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 102, 6.2, 6.966292135, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 49, 0.65, 0.730337079, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 50, 1.1, 1.235955056, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 48, 0.35, 0.393258427, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 55, 0.05, 0.056179775, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 57, 0.05, 0.056179775, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 305, 1.25, 1.404494382, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 20, 1.9, 2.134831461, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 22, 0.7, 0.786516854, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 23, 1.55, 1.741573034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 31, 1.5, 1.685393258, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 24, 0.45, 0.505617978, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 25, 2.1, 2.359550562, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 232, 1.45, 1.629213483, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 234, 0.6, 0.674157303, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 306, 0.5, 0.561797753, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2014, 88, 6500, 7303.370786517, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 18, 87, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 17, 13, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 7, 21, 24.137931034, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 9, 1.3, 1.494252874, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 10, 5.7, 6.551724138, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 301, 12.5, 14.367816092, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 302, 7, 8.045977011, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 15, 3, 3.448275862, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 303, 44, 50.574712644, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 304, 5, 5.747126437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 123, 255, 293.103448276, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 4, 13.39776, 15.399724138, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 307, 9.83898, 11.309172414, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 102, 7.4, 8.505747126, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 49, 0.09, 0.103448276, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 50, 0.4, 0.459770115, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 48, 0.13, 0.149425287, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 55, 0.02, 0.022988506, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 57, 0.06, 0.068965517, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 305, 1, 1.149425287, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 20, 1.5, 1.724137931, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 22, 0.21, 0.24137931, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 23, 0.52, 0.597701149, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 31, 0.78, 0.896551724, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 24, 0.19, 0.218390805, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 25, 1.85, 2.126436782, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 232, 1.25, 1.436781609, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 234, 0.17, 0.195402299, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 306, 0.5, 0.574712644, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2015, 88, 600, 689.655172414, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 18, 92, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 17, 8, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 7, 65, 70.652173913, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 9, 9, 9.782608696, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 15, 16, 17.391304348, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 123, 300, 326.086956522, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 4, 15.7005, 17.06576087, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 307, 9.83898, 10.694543478, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 49, 4, 4.347826087, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 50, 2.6, 2.826086957, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 48, 2.4, 2.608695652, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 55, 0.65, 0.706521739, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 57, 0.8, 0.869565217, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 305, 0.8, 0.869565217, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 20, 4.9, 5.326086957, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 22, 1.8, 1.956521739, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 23, 2.4, 2.608695652, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 31, 2.65, 2.880434783, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 24, 0.7, 0.760869565, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 25, 3.8, 4.130434783, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 232, 4.3, 4.673913043, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 234, 1.62, 1.760869565, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 306, 0.2, 0.217391304, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2016, 88, 4000, 4347.826086957, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 18, 94, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 17, 6, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 7, 50, 53.191489362, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 9, 10, 10.638297872, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 10, 1.5, 1.595744681, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 15, 30, 31.914893617, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 123, 235, 250, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 4, 10.467, 11.135106383, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 307, 6.2802, 6.68106383, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 49, 10, 10.638297872, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 50, 5, 5.319148936, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 48, 4.5, 4.787234043, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 55, 0.7, 0.744680851, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 57, 0.7, 0.744680851, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 305, 0.6, 0.638297872, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 20, 2.6, 2.765957447, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 22, 0.7, 0.744680851, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 23, 1.2, 1.276595745, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 31, 1.65, 1.755319149, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 24, 0.3, 0.319148936, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 25, 3.5, 3.723404255, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 232, 1.95, 2.074468085, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 234, 0.55, 0.585106383, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 306, 0.4, 0.425531915, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2017, 88, 2000, 2127.659574468, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 9, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 123, 880, 884.422110553, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 4, 34.95978, 35.135457286, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 307, 30.56364, 30.717226131, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 102, 21, 21.105527638, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2018, 306, 53, 53.266331658, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 9, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 123, 870, 874.371859296, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 4, 34.75044, 34.925065327, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 307, 30.3543, 30.506834171, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 102, 21, 21.105527638, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2019, 306, 63, 63.316582915, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2020, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2020, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2020, 15, 97, 97.487437186, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2020, 49, 38, 38.190954774, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2020, 55, 0.05, 0.050251256, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 18, 97, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 17, 3, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 15, 82, 84.536082474, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 49, 16, 16.494845361, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 50, 22.7, 23.402061856, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 48, 20.5, 21.134020619, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2021, 55, 0.06, 0.06185567, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 18, 96, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 17, 4, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 15, 78, 81.25, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 49, 23, 23.958333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 50, 18, 18.75, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 48, 15.5, 16.145833333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2022, 55, 0.05, 0.052083333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2023, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2023, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2023, 15, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2023, 55, 39, 39.195979899, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2023, 57, 60, 60.301507538, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2024, 18, 99.8, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2024, 17, 0.2, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2024, 15, 63, 63.126252505, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2024, 55, 27, 27.054108216, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 18, 99, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 17, 1, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 7, 95, 95.95959596, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 123, 400, 404.04040404, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 4, 17.16588, 17.339272727, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 307, 12.76974, 12.898727273, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 57, 19.4, 19.595959596, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 20, 78.8, 79.595959596, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2025, 232, 78.8, 79.595959596, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 7, 58.1, 58.391959799, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 123, 500, 502.512562814, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 4, 20.934, 21.03919598, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 307, 15.49116, 15.569005025, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 22, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 23, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2026, 234, 99, 99.497487437, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 7, 72.5, 72.864321608, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 123, 360, 361.809045226, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 4, 15.07248, 15.148221106, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 307, 11.30436, 11.361165829, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2027, 31, 98.5, 98.994974874, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 18, 99.5, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 17, 0.5, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 7, 84, 84.422110553, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 123, 550, 552.763819095, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 4, 23.0274, 23.143115578, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 307, 17.16588, 17.252140704, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2028, 24, 98, 98.492462312, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2029, 18, 98, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2029, 17, 2, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2029, 57, 15.2, 15.510204082, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2029, 88, 448000, 457142.857142857, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2030, 18, 92, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2030, 17, 8, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2030, 15, 45, 48.913043478, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2030, 49, 12, 13.043478261, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2030, 88, 40000, 43478.260869565, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2031, 18, 92, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2031, 17, 8, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2031, 15, 50, 54.347826087, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2031, 49, 14, 15.217391304, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2031, 88, 20000, 21739.130434783, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2032, 18, 92, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2032, 17, 8, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2032, 15, 45, 48.913043478, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2032, 49, 12, 13.043478261, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2032, 88, 15000, 16304.347826087, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2033, 18, 93, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2033, 17, 7, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2033, 15, 55, 59.139784946, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2033, 49, 14, 15.053763441, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 18, 90, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 17, 10, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 7, 17, 18.888888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 9, 2.5, 2.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 10, 24, 26.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 301, 42, 46.666666667, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 302, 31, 34.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 15, 9.5, 10.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 303, 2, 2.222222222, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 304, 4, 4.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 123, 130, 144.444444444, 0, 2) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 4, 7.53624, 8.3736, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 307, 4.1868, 4.652, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 102, 4.9, 5.444444444, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 49, 1.4, 1.555555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 50, 0.25, 0.277777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 48, 0.23, 0.255555556, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 55, 0.1, 0.111111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 57, 0.45, 0.5, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 305, 2.2, 2.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 20, 0.8, 0.888888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 22, 0.25, 0.277777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 23, 0.45, 0.5, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 31, 0.7, 0.777777778, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 24, 0.28, 0.311111111, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 25, 0.75, 0.833333333, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 232, 0.45, 0.5, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 234, 0.17, 0.188888889, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 306, 0.4, 0.444444444, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2034, 88, 1400, 1555.555555556, 0, 6) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 18, 33, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 17, 67, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 7, 2.7, 8.181818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 9, 1, 3.03030303, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 10, 6.3, 19.090909091, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 301, 13.5, 40.909090909, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 302, 7.6, 23.03030303, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 15, 1.3, 3.939393939, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 303, 10.5, 31.818181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 304, 0.5, 1.515151515, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 102, 2.15, 6.515151515, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 49, 0.08, 0.242424242, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 50, 0.07, 0.212121212, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 55, 0.01, 0.03030303, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 57, 0.07, 0.212121212, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2035, 305, 0.38, 1.151515152, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 18, 35, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 17, 65, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 7, 5, 14.285714286, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 9, 1.3, 3.714285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 10, 9.1, 26, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 301, 17.5, 50, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 302, 11.2, 32, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 15, 3.2, 9.142857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 304, 1, 2.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 102, 2, 5.714285714, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 49, 0.25, 0.714285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 50, 0.12, 0.342857143, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 55, 0.04, 0.114285714, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 57, 0.2, 0.571428571, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2036, 305, 1, 2.857142857, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 18, 86, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 17, 14, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 7, 9.5, 11.046511628, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 9, 2, 2.325581395, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 10, 27, 31.395348837, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 301, 52, 60.465116279, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 302, 31, 36.046511628, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 15, 6.5, 7.558139535, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 304, 6, 6.976744186, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 102, 4.3, 5, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 49, 0.55, 0.639534884, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 50, 0.22, 0.255813953, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 55, 0.05, 0.058139535, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 57, 0.4, 0.465116279, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2037, 305, 1.6, 1.860465116, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 18, 88, 100, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 17, 12, 0, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 7, 3.8, 4.318181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 9, 1.5, 1.704545455, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 10, 38, 43.181818182, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 301, 68, 77.272727273, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 302, 43, 48.863636364, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 15, 5.5, 6.25, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 304, 1, 1.136363636, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 102, 3.1, 3.522727273, 0, 3) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 49, 0.3, 0.340909091, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 50, 0.08, 0.090909091, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 55, 0.12, 0.136363636, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 57, 0.5, 0.568181818, 0, 4) matching (RAW_ID, QLT_ID);
update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values (2038, 305, 1.5, 1.704545455, 0, 4) matching (RAW_ID, QLT_ID);

/* Generators stand at the largest shipped key. */
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(RAW_GROUPS_GEN, 0) < 2009) then v = gen_id(RAW_GROUPS_GEN, 2009 - gen_id(RAW_GROUPS_GEN, 0));
  if (gen_id(RAW_DICT_GEN, 0) < 2038) then v = gen_id(RAW_DICT_GEN, 2038 - gen_id(RAW_DICT_GEN, 0));
end^
set term ; ^

/* Clients: the firms recipes are made for and price lists belong to, filed */
/* in a tree of client groups below group 1. The enterprise that runs the */
/* program is client 1. New clients take plain values of CLIENTS_DICT_GEN, */
/* new groups negated values of CLIENT_GROUPS_GEN. A client's employees go */
/* with it. */
create generator CLIENTS_DICT_GEN;
create generator CLIENT_GROUPS_GEN;
create table CLIENT_GROUPS (
  CLIENT_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  CLIENT_GROUP_NAME varchar(100),
  GUID char(36)
);
set term ^ ;
/* The tree below a group, each group before its children, children in */
/* their order, LVL keeps a broken tree from running away. */
create procedure SP_SEL_CLIENT_GROUPS (ROOT_ID integer, LVL integer)
returns (CLIENT_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, CLIENT_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME from CLIENT_GROUPS where CLIENT_GROUP_ID = :ROOT_ID
    into :CLIENT_GROUP_ID, :PARENT, :SEQUENCE_ID, :CLIENT_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select CLIENT_GROUP_ID from CLIENT_GROUPS where PARENT = :ROOT_ID and CLIENT_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, CLIENT_GROUP_ID
      into :CHILD_ID do
      for select CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME from SP_SEL_CLIENT_GROUPS(:CHILD_ID, :LVL + 1)
        into :CLIENT_GROUP_ID, :PARENT, :SEQUENCE_ID, :CLIENT_GROUP_NAME do
        suspend;
end^
set term ; ^

create table CLIENTS_DICT (
  CLIENT_ID ID primary key,
  CLIENT_NAME varchar(32),
  CLIENT_FNAME varchar(64),
  CLIENT_ADDRESS varchar(252),
  CLIENT_GROUP_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  EXTERNAL_ID varchar(32),
  EMAIL varchar(252),
  WWW varchar(252),
  OTHER_CONTACTS blob sub_type text,
  GUID char(36),
  LOGO blob sub_type binary,
  constraint FK_CLIENTS_DICT_GROUP foreign key (CLIENT_GROUP_ID) references CLIENT_GROUPS (CLIENT_GROUP_ID)
);
create index IX_CLIENTS_DICT_GROUP on CLIENTS_DICT (CLIENT_GROUP_ID, SEQUENCE_ID);
alter table EMP_DCT add constraint FK_EMP_DCT_CLIENT foreign key (CLIENT_ID) references CLIENTS_DICT (CLIENT_ID) on delete cascade;

/* The root of the client groups and the enterprise's own client card, whose */
/* names the settings dialog replaces by the enterprise's. */
update or insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) values (1, null, 1, 'Клиенты', '47c578e4-6598-5f6a-a971-b50a91a4eadc') matching (CLIENT_GROUP_ID);
update or insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, GUID) values (1, 'Предприятие', 'Наше предприятие', null, 1, 1, null, null, null, null, '35a15137-680e-5c64-b98e-0b80f5c85269') matching (CLIENT_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(CLIENTS_DICT_GEN, 0) < 1) then v = gen_id(CLIENTS_DICT_GEN, 1 - gen_id(CLIENTS_DICT_GEN, 0));
  if (gen_id(CLIENT_GROUPS_GEN, 0) < 1) then v = gen_id(CLIENT_GROUPS_GEN, 1 - gen_id(CLIENT_GROUPS_GEN, 0));
end^
set term ; ^

/* Products: raw materials with nutrient requirements. A product shares the */
/* raw-material key and keeps its names in the raw-material tables, its own */
/* attributes are one row of PROD_DICT, filed in the tree of product groups */
/* below group 1. Its requirements (a minimum and a maximum per nutrient or */
/* per ratio of two nutrients), its ration parameters and its own raw input */
/* norms go with it. Input norm sets hold, per animal kind, recommended */
/* limits for the raw materials of raw groups. */

/* Product groups: names per language, OKP code and directions for use. */
create table PROD_GROUPS (
  PROD_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  OKP varchar(32),
  DIRECTION_TO_USE varchar(1000),
  GUID char(36)
);
create table PROD_GROUPS_LNG (
  PROD_GROUP_ID ID references PROD_GROUPS (PROD_GROUP_ID) on delete cascade,
  LANG_ID ID,
  PROD_GROUP_NAME varchar(100),
  constraint PK_PROD_GROUPS_LNG primary key (PROD_GROUP_ID, LANG_ID)
);
create view V_PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME, OKP, DIRECTION_TO_USE, GUID) as
  select g.PROD_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.PROD_GROUP_NAME, d.PROD_GROUP_NAME, b.PROD_GROUP_NAME),
    g.OKP, g.DIRECTION_TO_USE, g.GUID
  from PROD_GROUPS g
  left join PROD_GROUPS_LNG l on l.PROD_GROUP_ID = g.PROD_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join PROD_GROUPS_LNG d on d.PROD_GROUP_ID = g.PROD_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join PROD_GROUPS_LNG b on b.PROD_GROUP_ID = g.PROD_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_PROD_GROUPS_BI for V_PROD_GROUPS before insert as
begin
  insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID)
    values (new.PROD_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.OKP, new.DIRECTION_TO_USE, new.GUID);
  insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME)
    values (new.PROD_GROUP_ID, F_DATA_LANG_ID(), new.PROD_GROUP_NAME);
end^
create trigger V_PROD_GROUPS_BU for V_PROD_GROUPS before update as
begin
  update PROD_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID, OKP = new.OKP,
    DIRECTION_TO_USE = new.DIRECTION_TO_USE, GUID = coalesce(new.GUID, GUID)
    where PROD_GROUP_ID = old.PROD_GROUP_ID;
  if (new.PROD_GROUP_NAME is distinct from old.PROD_GROUP_NAME) then
    update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME)
      values (old.PROD_GROUP_ID, F_DATA_LANG_ID(), new.PROD_GROUP_NAME) matching (PROD_GROUP_ID, LANG_ID);
end^
create trigger V_PROD_GROUPS_BD for V_PROD_GROUPS before delete as
begin
  delete from PROD_GROUPS where PROD_GROUP_ID = old.PROD_GROUP_ID;
end^
/* The tree below a group, each group before its children, children in */
/* their order, LVL keeps a broken tree from running away. */
create procedure SP_SEL_PROD_GROUPS (ROOT_ID integer, LVL integer)
returns (PROD_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, PROD_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME from V_PROD_GROUPS where PROD_GROUP_ID = :ROOT_ID
    into :PROD_GROUP_ID, :PARENT, :SEQUENCE_ID, :PROD_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select PROD_GROUP_ID from PROD_GROUPS where PARENT = :ROOT_ID and PROD_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, PROD_GROUP_ID
      into :CHILD_ID do
      for select PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME from SP_SEL_PROD_GROUPS(:CHILD_ID, :LVL + 1)
        into :PROD_GROUP_ID, :PARENT, :SEQUENCE_ID, :PROD_GROUP_NAME do
        suspend;
end^
set term ; ^

/* Input norm sets: recommendations for the input of the raw materials of */
/* raw groups, each set for one animal kind (and the kinds below it). */
/* RAW_MIN and RAW_MAX are the limits, OPTIMAL_MIN and OPTIMAL_MAX the */
/* optimal range. Sets with keys of 0 or above come with the database. */
create table RAW_INPUT_NORMS (
  RAW_INPUT_NORM_ID ID primary key,
  BST_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36),
  constraint FK_RAW_INPUT_NORMS_BEAST foreign key (BST_ID) references BEAST (BST_ID)
);
create table RAW_INPUT_NORMS_LNG (
  RAW_INPUT_NORM_ID ID references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID) on delete cascade,
  LANG_ID ID,
  RAW_INPUT_NORM_NAME varchar(252),
  constraint PK_RAW_INPUT_NORMS_LNG primary key (RAW_INPUT_NORM_ID, LANG_ID)
);
create view V_RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, BST_ID, SEQUENCE_ID, GUID) as
  select n.RAW_INPUT_NORM_ID, coalesce(l.RAW_INPUT_NORM_NAME, d.RAW_INPUT_NORM_NAME, b.RAW_INPUT_NORM_NAME), n.BST_ID,
    n.SEQUENCE_ID, n.GUID
  from RAW_INPUT_NORMS n
  left join RAW_INPUT_NORMS_LNG l on l.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_INPUT_NORMS_LNG d on d.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_INPUT_NORMS_LNG b on b.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_INPUT_NORMS_BI for V_RAW_INPUT_NORMS before insert as
begin
  insert into RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, BST_ID, SEQUENCE_ID, GUID)
    values (new.RAW_INPUT_NORM_ID, new.BST_ID, new.SEQUENCE_ID, lower(new.GUID));
  insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME)
    values (new.RAW_INPUT_NORM_ID, F_DATA_LANG_ID(), new.RAW_INPUT_NORM_NAME);
end^
create trigger V_RAW_INPUT_NORMS_BU for V_RAW_INPUT_NORMS before update as
begin
  update RAW_INPUT_NORMS set BST_ID = new.BST_ID, SEQUENCE_ID = new.SEQUENCE_ID, GUID = coalesce(lower(new.GUID), GUID)
    where RAW_INPUT_NORM_ID = old.RAW_INPUT_NORM_ID;
  if (new.RAW_INPUT_NORM_NAME is distinct from old.RAW_INPUT_NORM_NAME) then
    update or insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME)
      values (old.RAW_INPUT_NORM_ID, F_DATA_LANG_ID(), new.RAW_INPUT_NORM_NAME) matching (RAW_INPUT_NORM_ID, LANG_ID);
end^
create trigger V_RAW_INPUT_NORMS_BD for V_RAW_INPUT_NORMS before delete as
begin
  delete from RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = old.RAW_INPUT_NORM_ID;
end^
set term ; ^
create table RAW_INPUT_NORM_VALUES (
  RAW_INPUT_NORM_ID ID references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  RAW_MIN double precision default 0,
  RAW_MAX double precision default 0,
  OPTIMAL_MIN double precision default 0,
  OPTIMAL_MAX double precision default 0,
  constraint PK_RAW_INPUT_NORM_VALUES primary key (RAW_INPUT_NORM_ID, RAW_GROUP_ID)
);

/* The product row. PRODTYPE_ID names a product type, GQG_ID a guaranteed */
/* nutrient list, RAW_INPUT_NORM_ID the input norm set, each null for none. */
/* A product without a kind is not loaded. */
create table PROD_DICT (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade,
  PROD_GROUP_ID INT_WNULL,
  PROD_KIND_ID INT_WNULL,
  PROD_SEQUENCE_ID INT_WNULL,
  PRODTYPE_ID INT_WNULL,
  RAW_INPUT_NORM_ID INT_WNULL,
  BST_ID INT_WNULL,
  KPROD varchar(64),
  NORMATIVE_DOCUMENT varchar(252),
  CERTIFICATE varchar(252),
  PROD_DESTINATION varchar(1000),
  OKP varchar(32),
  DEFAULT_STORAGE_TIME varchar(252),
  DEFAULT_USABILITY_PERIOD varchar(252),
  GQG_ID INT_WNULL,
  constraint FK_PROD_DICT_GROUP foreign key (PROD_GROUP_ID) references PROD_GROUPS (PROD_GROUP_ID),
  constraint FK_PROD_DICT_KIND foreign key (PROD_KIND_ID) references PROD_KINDS (PROD_KIND_ID),
  constraint FK_PROD_DICT_NORM_SET foreign key (RAW_INPUT_NORM_ID) references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID)
    on delete set null,
  constraint FK_PROD_DICT_BEAST foreign key (BST_ID) references BEAST (BST_ID) on delete set null,
  constraint FK_PROD_DICT_GQG foreign key (GQG_ID) references GUARANTED_QLT_GROUPS (GQG_ID) on delete set null
);
create index IX_PROD_DICT_GROUP on PROD_DICT (PROD_GROUP_ID);
create view V_PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID,
    KPROD, KPROD_RPT, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, PROD_DESTINATION_RPT, OKP,
    DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) as
  select p.RAW_ID, p.PROD_GROUP_ID, p.PROD_KIND_ID, p.PROD_SEQUENCE_ID, p.PRODTYPE_ID, p.RAW_INPUT_NORM_ID, p.BST_ID,
    p.KPROD, p.KPROD, p.NORMATIVE_DOCUMENT, p.CERTIFICATE, p.PROD_DESTINATION, p.PROD_DESTINATION, p.OKP,
    p.DEFAULT_STORAGE_TIME, p.DEFAULT_USABILITY_PERIOD, p.GQG_ID
  from PROD_DICT p;
set term ^ ;
create trigger V_PROD_DICT_BI for V_PROD_DICT before insert as
begin
  insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID,
      KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD,
      GQG_ID)
    values (new.RAW_ID, new.PROD_GROUP_ID, new.PROD_KIND_ID, new.PROD_SEQUENCE_ID, new.PRODTYPE_ID,
      new.RAW_INPUT_NORM_ID, new.BST_ID, new.KPROD, new.NORMATIVE_DOCUMENT, new.CERTIFICATE, new.PROD_DESTINATION,
      new.OKP, new.DEFAULT_STORAGE_TIME, new.DEFAULT_USABILITY_PERIOD, new.GQG_ID);
end^
create trigger V_PROD_DICT_BU for V_PROD_DICT before update as
begin
  update PROD_DICT set PROD_GROUP_ID = new.PROD_GROUP_ID, PROD_KIND_ID = new.PROD_KIND_ID,
    PROD_SEQUENCE_ID = new.PROD_SEQUENCE_ID, PRODTYPE_ID = new.PRODTYPE_ID, RAW_INPUT_NORM_ID = new.RAW_INPUT_NORM_ID,
    BST_ID = new.BST_ID, KPROD = new.KPROD, NORMATIVE_DOCUMENT = new.NORMATIVE_DOCUMENT,
    CERTIFICATE = new.CERTIFICATE, PROD_DESTINATION = new.PROD_DESTINATION, OKP = new.OKP,
    DEFAULT_STORAGE_TIME = new.DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD = new.DEFAULT_USABILITY_PERIOD,
    GQG_ID = new.GQG_ID
    where RAW_ID = old.RAW_ID;
end^
create trigger V_PROD_DICT_BD for V_PROD_DICT before delete as
begin
  delete from PROD_DICT where RAW_ID = old.RAW_ID;
end^
set term ; ^

/* Nutrient requirements: QLT_ID_2 null for a plain requirement, else the */
/* requirement is the ratio QLT_ID / QLT_ID_2. QLT_MIN and QLT_MAX are in */
/* MEASURE_ID, 0 stands for no limit. */
create table PRODQREQ (
  PKGEN_ID ID primary key,
  PROD_ID ID,
  QLT_ID ID,
  QLT_MIN double precision,
  QLT_MAX double precision,
  QLT_ID_2 INT_WNULL,
  BALANCED smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint FK_PRODQREQ_PROD foreign key (PROD_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint FK_PRODQREQ_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_PRODQREQ_QLT_2 foreign key (QLT_ID_2) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_PRODQREQ_MEASURE foreign key (MEASURE_ID) references MEA_DICT (MEASURE_ID) on delete set null
);
create index IX_PRODQREQ_PROD on PRODQREQ (PROD_ID);

/* Ration parameters of a product (live weight, weight gain, milk yield ...). */
create generator PROD_PARAMS_GEN;
create table PROD_PARAMS (
  PROD_PARAM_ID ID primary key,
  RACION_PARAM_ID ID,
  RAW_ID ID,
  VAL double precision,
  constraint FK_PROD_PARAMS_PROD foreign key (RAW_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint UQ_PROD_PARAMS unique (RAW_ID, RACION_PARAM_ID)
);

/* The product's own input norms of single raw materials. */
create table PROD_INORM (
  PROD_ID ID,
  RAW_ID ID,
  RAW_MIN double precision default 0,
  RAW_MAX double precision default 0,
  constraint PK_PROD_INORM primary key (PROD_ID, RAW_ID),
  constraint FK_PROD_INORM_PROD foreign key (PROD_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint FK_PROD_INORM_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade
);

/* The product groups the program relies on, input norm set 3 of product 101 */
/* (the ration product), and the products of the demo data set with their */
/* nutrient requirements, their raw materials with their limits and their */
/* ration parameters. Requirements are stored in the units of the demo set: */
/* poultry energy in kcal/100 g, pig energy in MJ/kg (4.184 kJ per kcal, as the */
/* raw materials), ration amounts per head and day in kg, MJ and g. A raw */
/* material the demo set allows without limit gets the limits 0 to 100 %. */
/* Written with "update or insert", so that the upgrade can run them again. */

/* Product groups: 1 the root, 490, 300 and 500 the start groups of the */
/* compound-feed, premix and ration windows, 31, 32, 33 (and 104) tell bird, */
/* pig and cattle recipes, 34 to 37 choose the energy nutrient. */
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (1, null, 1, null, null, '4ed16e87-25fb-5c72-9737-1326664aa3ea') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (490, 1, 1, null, null, 'b516a2c9-16a0-5d5f-a769-65919457dae1') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (31, 490, 1, null, null, '764632e7-6088-5c14-8ce8-65d5740f642e') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (32, 490, 2, null, null, '0884ee8a-85e3-55d7-9391-654a1428106f') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (33, 490, 3, null, null, 'df6165ee-10fb-5e4c-b065-ec83464139e1') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (330, 33, 1, null, null, '0b97ad75-aa73-5e74-92e4-e9facd6860fe') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (332, 33, 2, null, null, '6ea31bbd-3297-5eab-9827-f0ea7ad8a161') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (336, 33, 3, null, null, '4fcec88d-9354-5b84-91a7-e7abb1fcfb2f') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (34, 490, 4, null, null, 'b0995b5c-6ad7-51b5-8fed-2e7f687ab28f') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (35, 490, 5, null, null, '8e2c5b40-1007-5e8f-9859-0343ad60db1f') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (36, 490, 6, null, null, '8e002a79-2018-53b9-b8d3-616cedd30dcf') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (37, 490, 7, null, null, 'a3f36824-2fa2-51c6-95f8-ad22159831ec') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (300, 1, 2, null, null, '5c0c9a39-cd6f-5fd2-80ff-b9fbb8486268') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (500, 1, 3, null, null, '6e2e3aaf-ee97-5847-94e0-3fe353252055') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (104, 500, 1, null, null, '9f5850d3-a7dc-5bfd-ba8d-b2e7d2e1ca25') matching (PROD_GROUP_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (1, 1, 'Продукция') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (1, 2, 'Products') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (490, 1, 'Комбикорма') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (490, 2, 'Compound feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (31, 1, 'Комбикорма для птицы') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (31, 2, 'Poultry feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (32, 1, 'Комбикорма для свиней') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (32, 2, 'Pig feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (33, 1, 'Комбикорма для КРС') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (33, 2, 'Cattle feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (330, 1, 'Для дойных коров') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (330, 2, 'For dairy cows') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (332, 1, 'Для молодняка КРС') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (332, 2, 'For young cattle') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (336, 1, 'Для откорма КРС') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (336, 2, 'For beef cattle') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (34, 1, 'Комбикорма для овец') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (34, 2, 'Sheep feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (35, 1, 'Комбикорма для лошадей') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (35, 2, 'Horse feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (36, 1, 'Комбикорма для рыбы') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (36, 2, 'Fish feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (37, 1, 'Комбикорма для кроликов') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (37, 2, 'Rabbit feeds') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (300, 1, 'Премиксы') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (300, 2, 'Premixes') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (500, 1, 'Рационы') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (500, 2, 'Rations') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (104, 1, 'Рационы КРС') matching (PROD_GROUP_ID, LANG_ID);
update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (104, 2, 'Cattle rations') matching (PROD_GROUP_ID, LANG_ID);

/* Input norm set 3: dairy cow rations, kg per head and day of the raw */
/* materials of the demo raw groups. */
update or insert into RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, BST_ID, SEQUENCE_ID, GUID) values (3, 11, 1, '78bd0962-0488-5d49-8035-0244f5a74db4') matching (RAW_INPUT_NORM_ID);
update or insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME) values (3, 1, 'Рационы для дойных коров') matching (RAW_INPUT_NORM_ID, LANG_ID);
update or insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME) values (3, 2, 'Dairy cow rations') matching (RAW_INPUT_NORM_ID, LANG_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2001, 0, 8, 2, 6) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2002, 0, 4, 0, 3) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2003, 0, 5, 1, 4) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2005, 0, 0.5, 0, 0.3) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2006, 0, 0.6, 0.1, 0.4) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2008, 0, 0.2, 0.05, 0.15) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);
update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) values (3, 2009, 8, 45, 15, 40) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID);

/* Product 101, the ration product (its raw-material row comes with the raw */
/* materials): a ration of cattle with norm set 3. */
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (101, 104, 6, 1000, null, 3, 11, null, null, null, null, null, null, null, null) matching (RAW_ID);

/* The demo products under keys from 2101, in the order of the demo set. */
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2101, null, 'BR_START', '81b5d1eb-c2e4-59d4-b6e5-16d2d3a7d15a') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2101, 1, 'Комбикорм для бройлеров: старт (1-10 дней)', 'Комбикорм для бройлеров: старт (1-10 дней)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2101, 2, 'Broiler starter (days 1-10)', 'Broiler starter (days 1-10)') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2101, 31, 1, 100, null, null, 25, 'КБ-1', null, null, 'Комбикорм для бройлеров: старт (1-10 дней)', null, null, null, 1) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2102, null, 'BR_GROW', '7d9715cc-1786-5371-97c4-e81abd87650b') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2102, 1, 'Комбикорм для бройлеров: рост (11-24 дня)', 'Комбикорм для бройлеров: рост (11-24 дня)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2102, 2, 'Broiler grower (days 11-24)', 'Broiler grower (days 11-24)') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2102, 31, 1, 200, null, null, 25, 'КБ-2', null, null, 'Комбикорм для бройлеров: рост (11-24 дня)', null, null, null, 1) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2103, null, 'BR_FIN', '796cfe19-5fa9-5eae-a597-da8ed33bb9f5') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2103, 1, 'Комбикорм для бройлеров: финиш (25-42 дня)', 'Комбикорм для бройлеров: финиш (25-42 дня)') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2103, 2, 'Broiler finisher (days 25-42)', 'Broiler finisher (days 25-42)') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2103, 31, 1, 300, null, null, 25, 'КБ-3', null, null, 'Комбикорм для бройлеров: финиш (25-42 дня)', null, null, null, 1) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2104, null, 'LAYER_PEAK', 'cadc1808-a613-570b-8ad7-ee9c966b4b3f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2104, 1, 'Комбикорм для кур-несушек: пик яйцекладки', 'Комбикорм для кур-несушек: пик яйцекладки') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2104, 2, 'Laying hens: peak production', 'Laying hens: peak production') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2104, 31, 1, 400, null, null, 24, 'КН-1', null, null, 'Комбикорм для кур-несушек: пик яйцекладки', null, null, null, 1) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2105, null, 'PIG_GROW', '928db3c8-9b6d-5601-89a1-80afdae10c51') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2105, 1, 'Комбикорм для откорма свиней: 30-60 кг', 'Комбикорм для откорма свиней: 30-60 кг') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2105, 2, 'Pig grower (30-60 kg)', 'Pig grower (30-60 kg)') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2105, 32, 1, 500, null, null, 3, 'КС-1', null, null, 'Комбикорм для откорма свиней: 30-60 кг', null, null, null, 2) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2106, null, 'PIG_FIN', 'e1654897-2794-5194-82ff-972ae7012a93') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2106, 1, 'Комбикорм для откорма свиней: 60-110 кг', 'Комбикорм для откорма свиней: 60-110 кг') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2106, 2, 'Pig finisher (60-110 kg)', 'Pig finisher (60-110 kg)') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2106, 32, 1, 600, null, null, 3, 'КС-2', null, null, 'Комбикорм для откорма свиней: 60-110 кг', null, null, null, 2) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2107, null, 'SOW_LACT', 'f5e7a015-546e-597f-b7e4-b3fe55fc9164') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2107, 1, 'Комбикорм для подсосных свиноматок', 'Комбикорм для подсосных свиноматок') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2107, 2, 'Lactating sows', 'Lactating sows') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2107, 32, 1, 700, null, null, 3, 'КСМ-1', null, null, 'Комбикорм для подсосных свиноматок', null, null, null, 2) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2108, null, 'DAIRY_CONC', 'e3b2445c-a232-5888-8485-87cbd0e51aef') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2108, 1, 'Комбикорм-концентрат для дойных коров', 'Комбикорм-концентрат для дойных коров') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2108, 2, 'Dairy cow concentrate', 'Dairy cow concentrate') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2108, 330, 2, 800, null, null, 15, 'КК-1', null, null, 'Комбикорм-концентрат для дойных коров', null, null, null, 3) matching (RAW_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2109, null, 'DAIRY_RATION', '56cd9f5a-2f71-59aa-96fb-2f1b848b9c6f') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2109, 1, 'Рацион дойной коровы: 650 кг живой массы и 30 кг молока в сутки', 'Рацион дойной коровы: 650 кг живой массы и 30 кг молока в сутки') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2109, 2, 'Dairy cow ration: 650 kg body weight and 30 kg milk per day', 'Dairy cow ration: 650 kg body weight and 30 kg milk per day') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2109, 104, 6, 900, null, null, 15, 'РЦ-1', null, null, 'Рацион дойной коровы: 650 кг живой массы и 30 кг молока в сутки', null, null, null, null) matching (RAW_ID);

/* Nutrient requirements. */
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (1, 2101, 123, 295, 305, null, 0, 2) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (2, 2101, 7, 22, 23, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (3, 2101, 9, 0, 7, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (4, 2101, 10, 0, 4, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (5, 2101, 49, 0.9, 1, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (6, 2101, 48, 0.45, 0.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (7, 2101, 55, 0.16, 0.22, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (8, 2101, 57, 0.16, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (9, 2101, 305, 0.6, 1.1, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (10, 2101, 20, 1.3, 1.45, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (11, 2101, 22, 0.5, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (12, 2101, 23, 0.95, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (13, 2101, 31, 0.85, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (14, 2101, 24, 0.22, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (15, 2101, 25, 1.35, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (16, 2101, 306, 1, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (17, 2101, 88, 1300, 0, null, 0, 6) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (18, 2102, 123, 302.5, 312.5, null, 0, 2) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (19, 2102, 7, 20.5, 21.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (20, 2102, 9, 0, 7.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (21, 2102, 10, 0, 4.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (22, 2102, 49, 0.8, 0.9, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (23, 2102, 48, 0.4, 0.45, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (24, 2102, 55, 0.16, 0.22, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (25, 2102, 57, 0.16, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (26, 2102, 305, 0.6, 1.1, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (27, 2102, 20, 1.18, 1.32, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (28, 2102, 22, 0.47, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (29, 2102, 23, 0.88, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (30, 2102, 31, 0.78, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (31, 2102, 24, 0.2, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (32, 2102, 25, 1.25, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (33, 2102, 306, 1, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (34, 2102, 88, 1150, 0, null, 0, 6) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (35, 2103, 123, 310, 320, null, 0, 2) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (36, 2103, 7, 18.5, 20, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (37, 2103, 9, 0, 8, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (38, 2103, 10, 0, 5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (39, 2103, 49, 0.75, 0.85, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (40, 2103, 48, 0.35, 0.42, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (41, 2103, 55, 0.15, 0.22, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (42, 2103, 57, 0.15, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (43, 2103, 305, 0.6, 1.1, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (44, 2103, 20, 1.08, 1.22, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (45, 2103, 22, 0.43, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (46, 2103, 23, 0.82, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (47, 2103, 31, 0.72, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (48, 2103, 24, 0.18, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (49, 2103, 25, 1.12, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (50, 2103, 306, 1, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (51, 2103, 88, 1000, 0, null, 0, 6) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (52, 2104, 123, 270, 280, null, 0, 2) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (53, 2104, 7, 16, 17.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (54, 2104, 9, 0, 6, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (55, 2104, 10, 0, 5.5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (56, 2104, 49, 3.8, 4.2, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (57, 2104, 50, 0.45, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (58, 2104, 48, 0.38, 0.45, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (59, 2104, 55, 0.16, 0.2, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (60, 2104, 57, 0.15, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (61, 2104, 20, 0.8, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (62, 2104, 22, 0.4, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (63, 2104, 23, 0.7, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (64, 2104, 31, 0.58, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (65, 2104, 24, 0.18, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (66, 2104, 25, 0.85, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (67, 2104, 306, 1.4, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (68, 2104, 88, 1000, 0, null, 0, 6) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (69, 2105, 307, 9.8324, 10.2508, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (70, 2105, 4, 12.9704, 0, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (71, 2105, 7, 16.5, 18, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (72, 2105, 10, 0, 5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (73, 2105, 49, 0.65, 0.8, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (74, 2105, 50, 0.5, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (75, 2105, 48, 0.28, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (76, 2105, 55, 0.12, 0.2, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (77, 2105, 57, 0.1, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (78, 2105, 20, 1.1, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (79, 2105, 232, 0.98, 1.08, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (80, 2105, 234, 0.28, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (81, 2105, 23, 0.6, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (82, 2105, 31, 0.68, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (83, 2105, 24, 0.19, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (84, 2106, 307, 9.6232, 10.0416, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (85, 2106, 4, 12.7612, 0, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (86, 2106, 7, 14, 16, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (87, 2106, 10, 0, 6, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (88, 2106, 49, 0.55, 0.7, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (89, 2106, 50, 0.45, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (90, 2106, 48, 0.22, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (91, 2106, 55, 0.1, 0.2, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (92, 2106, 57, 0.08, 0.3, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (93, 2106, 20, 0.86, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (94, 2106, 232, 0.75, 0.85, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (95, 2106, 234, 0.22, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (96, 2106, 23, 0.5, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (97, 2106, 31, 0.56, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (98, 2106, 24, 0.16, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (99, 2107, 307, 10.0416, 10.46, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (100, 2107, 4, 13.1796, 0, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (101, 2107, 7, 17.5, 19, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (102, 2107, 10, 4, 7, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (103, 2107, 49, 0.8, 0.95, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (104, 2107, 50, 0.65, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (105, 2107, 48, 0.36, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (106, 2107, 55, 0.18, 0.25, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (107, 2107, 57, 0.15, 0.35, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (108, 2107, 20, 1.05, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (109, 2107, 232, 0.95, 1.05, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (110, 2107, 234, 0.27, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (111, 2107, 23, 0.6, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (112, 2107, 31, 0.7, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (113, 2107, 24, 0.2, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (114, 2107, 306, 1.2, 0, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (115, 2108, 102, 6.7, 7.4, null, 0, 3) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (116, 2108, 7, 18, 20, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (117, 2108, 9, 0, 5, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (118, 2108, 10, 0, 9, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (119, 2108, 303, 20, 35, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (120, 2108, 49, 0.8, 1.2, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (121, 2108, 50, 0.5, 0.8, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (122, 2108, 55, 0.25, 0.45, null, 0, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (123, 2109, 18, 20.5, 22.5, null, 0, 14) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (124, 2109, 102, 138, 150, null, 0, 21) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (125, 2109, 7, 3500, 3900, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (126, 2109, 9, 0, 900, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (127, 2109, 10, 3400, 4300, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (128, 2109, 301, 6200, 8200, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (129, 2109, 303, 0, 5300, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (130, 2109, 304, 0, 1600, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (131, 2109, 49, 120, 180, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (132, 2109, 50, 80, 110, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (133, 2109, 55, 35, 60, null, 0, 15) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (134, 2109, 305, 200, 0, null, 0, 15) matching (PKGEN_ID);

/* The raw materials each product may contain, with their limits. */
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2001, 0, 65) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2002, 0, 40) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2006, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2008, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2010, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2012, 0, 12) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2013, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2014, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2015, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2016, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2017, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2018, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2019, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2023, 0, 0.4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2025, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2026, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2029, 0, 0.2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2101, 2030, 0.5, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2001, 0, 65) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2002, 0, 50) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2005, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2006, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2008, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2010, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2012, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2013, 0, 12) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2014, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2015, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2016, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2017, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2018, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2019, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2023, 0, 0.4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2025, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2026, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2029, 0, 0.2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2102, 2030, 0.5, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2001, 0, 65) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2002, 0, 55) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2005, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2006, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2008, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2010, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2012, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2013, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2014, 0, 6) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2015, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2016, 0, 2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2017, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2018, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2019, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2023, 0, 0.4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2025, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2026, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2029, 0, 0.2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2103, 2030, 0.5, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2001, 0, 65) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2002, 0, 45) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2003, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2005, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2006, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2007, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2008, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2010, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2012, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2013, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2014, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2015, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2016, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2017, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2018, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2019, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2023, 0, 0.4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2025, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2026, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2029, 0, 0.2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2031, 1, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2104, 2034, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2001, 0, 60) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2002, 0, 60) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2003, 0, 50) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2004, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2005, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2006, 0, 30) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2007, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2008, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2009, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2012, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2013, 0, 12) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2014, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2015, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2016, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2017, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2018, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2019, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2023, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2025, 0, 0.45) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2026, 0, 0.25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2105, 2032, 1, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2001, 0, 60) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2002, 0, 60) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2003, 0, 60) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2004, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2005, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2006, 0, 30) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2007, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2008, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2009, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2012, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2013, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2014, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2015, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2017, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2018, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2019, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2023, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2025, 0, 0.45) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2026, 0, 0.25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2106, 2032, 1, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2001, 0, 50) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2002, 0, 50) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2003, 0, 40) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2004, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2006, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2007, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2008, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2009, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2011, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2012, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2013, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2014, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2015, 0, 8) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2016, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2018, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2019, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2023, 0, 0.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2024, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2025, 0, 0.45) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2026, 0, 0.25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2027, 0, 0.3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2028, 0, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2032, 1, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2107, 2034, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2001, 0, 40) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2002, 0, 35) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2003, 0, 40) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2004, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2005, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2006, 0, 25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2007, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2008, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2009, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2010, 0, 5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2011, 0, 20) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2012, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2013, 0, 25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2014, 0, 25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2015, 0, 15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2020, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2021, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2022, 0, 100) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2023, 0, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2024, 0, 1.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2033, 1, 1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2108, 2034, 0, 10) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2001, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2002, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2003, 0, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2006, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2007, 0, 2) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2008, 0, 2.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2009, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2011, 0, 3.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2013, 0, 2.5) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2014, 0, 3) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2020, 0, 0.25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2021, 0, 0.15) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2023, 0, 0.12) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2024, 0, 0.25) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2033, 0.1, 0.1) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2035, 20, 30) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2036, 6, 12) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2037, 1.5, 4) matching (PROD_ID, RAW_ID);
update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (2109, 2038, 0, 1.5) matching (PROD_ID, RAW_ID);

/* The dairy cow of the demo ration: 650 kg live weight, 30 kg milk a day. */
update or insert into PROD_PARAMS (PROD_PARAM_ID, RACION_PARAM_ID, RAW_ID, VAL) values (1, 1, 2109, 650) matching (PROD_PARAM_ID);
update or insert into PROD_PARAMS (PROD_PARAM_ID, RACION_PARAM_ID, RAW_ID, VAL) values (2, 8, 2109, 30) matching (PROD_PARAM_ID);

/* Generators stand at the largest shipped key. */
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(RAW_DICT_GEN, 0) < 2109) then v = gen_id(RAW_DICT_GEN, 2109 - gen_id(RAW_DICT_GEN, 0));
  if (gen_id(PROD_GROUPS_GEN, 0) < 500) then v = gen_id(PROD_GROUPS_GEN, 500 - gen_id(PROD_GROUPS_GEN, 0));
  if (gen_id(PRODQREQ_GEN, 0) < 134) then v = gen_id(PRODQREQ_GEN, 134 - gen_id(PRODQREQ_GEN, 0));
  if (gen_id(PROD_PARAMS_GEN, 0) < 2) then v = gen_id(PROD_PARAMS_GEN, 2 - gen_id(PROD_PARAMS_GEN, 0));
  if (gen_id(RAW_INPUT_NORMS_GEN, 0) < 3) then v = gen_id(RAW_INPUT_NORMS_GEN, 3 - gen_id(RAW_INPUT_NORMS_GEN, 0));
end^
set term ; ^

/* Price lists: a tree of folders (IS_GROUP 1) and lists below the root -1. */
/* A list prices raw materials, one row per raw material, in the primary */
/* currency (PRICE, per tonne) and in the row's currency (CURRENCY_PRICE), */
/* and keeps its own copy of the raw's nutrient values, nested ingredients */
/* and enzyme effects. Rows and their copies go with their list. A folder */
/* that still holds lists, and a list that recipes use, cannot be deleted. */
/* New keys are plain values of HOT_RAW_LISTS_GEN and HOT_RAW_LIST_GEN. */
create table HOT_RAW_LISTS (
  HOT_RAW_LIST_ID ID primary key,
  PARENT INT_WNULL,
  LIST_NAME varchar(100),
  CLIENT_ID INT_WNULL,
  IS_GROUP smallint default 0 not null,
  SEQUENCE_ID INT_WNULL,
  IS_ACTIVE smallint default 0 not null,
  CREATION_DATE timestamp,
  GUID char(36),
  BASED_ON INT_WNULL,
  constraint FK_HOT_RAW_LISTS_PARENT foreign key (PARENT) references HOT_RAW_LISTS (HOT_RAW_LIST_ID),
  constraint FK_HOT_RAW_LISTS_CLIENT foreign key (CLIENT_ID) references CLIENTS_DICT (CLIENT_ID) on delete set null,
  constraint FK_HOT_RAW_LISTS_BASED_ON foreign key (BASED_ON) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
    on delete set null,
  constraint CHK_HOT_RAW_LISTS_FLAGS check (IS_GROUP in (0, 1) and IS_ACTIVE in (0, 1))
);
create index IX_HOT_RAW_LISTS_PARENT on HOT_RAW_LISTS (PARENT, SEQUENCE_ID);
alter table HOT_RAW_LISTS_ACL add constraint FK_HOT_RAW_LISTS_ACL_LIST foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade;

/* The rows. M_DATE is the time of the last change of PRICE, CURRENCY_PRICE */
/* or PRIORITY: a statement that changes one of them without writing M_DATE */
/* itself gets the server's time. */
create table HOT_RAW_LIST (
  HOT_RAW_ID ID primary key,
  HOT_RAW_LIST_ID ID,
  RAW_ID ID,
  PRICE double precision default 0,
  CURRENCY_PRICE double precision default 0,
  MANUAL_QLT_CALC smallint default 0,
  QLT_BY_DM smallint default 0,
  CURRENCY_ID INT_WNULL,
  PRIORITY smallint default 0,
  M_DATE timestamp,
  constraint FK_HOT_RAW_LIST_LIST foreign key (HOT_RAW_LIST_ID) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
    on delete cascade,
  constraint FK_HOT_RAW_LIST_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_LIST_CURRENCY foreign key (CURRENCY_ID) references CURRENCY_DCT (CURRENCY_ID),
  constraint CHK_HOT_RAW_LIST_PRICE check (PRICE >= 0 and CURRENCY_PRICE >= 0)
);
create index IX_HOT_RAW_LIST_LIST on HOT_RAW_LIST (HOT_RAW_LIST_ID);
set term ^ ;
create trigger HOT_RAW_LIST_BIU_M_DATE for HOT_RAW_LIST before insert or update as
begin
  if (inserting) then
  begin
    if (new.M_DATE is null) then
      new.M_DATE = current_timestamp;
  end
  else if ((new.PRICE is distinct from old.PRICE or new.CURRENCY_PRICE is distinct from old.CURRENCY_PRICE or
            new.PRIORITY is distinct from old.PRIORITY) and new.M_DATE is not distinct from old.M_DATE) then
    new.M_DATE = current_timestamp;
end^
set term ; ^

/* The rows' nutrient values (as in RAW_QLT) and nested ingredients (as in */
/* RAW_NESTED_INGRS). */
create table HOT_RAW_QLT (
  HOT_RAW_ID ID,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_HOT_RAW_QLT primary key (HOT_RAW_ID, QLT_ID),
  constraint FK_HOT_RAW_QLT_ROW foreign key (HOT_RAW_ID) references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_QLT_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade
);
create table HOT_RAW_NESTED_INGRS (
  HOT_RAW_ID ID,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_HOT_RAW_NESTED_INGRS primary key (HOT_RAW_ID, NESTED_ING_ID),
  constraint FK_HOT_RAW_NESTED_INGRS_ROW foreign key (HOT_RAW_ID) references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_NESTED_INGRS_ING foreign key (NESTED_ING_ID) references RAW_DICT (RAW_ID) on delete cascade
);
alter table HOT_RAW_FMNT_AFF_RAW add constraint FK_HOT_RAW_FMNT_AFF_RAW_ROW foreign key (FMNT_HOT_RAW_ID)
  references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade;

/* A price list that recipes use cannot be deleted: the program reads the */
/* names of these constraints from the refusal. */
alter table RCPLIST add constraint FK_RCPLIST_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID);
alter table RCPREP add constraint FK_RCPREP_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID);

/* The root of the price lists (-1), the enterprise's folder (1) and the demo */
/* price list (2, the active list) with the prices of the demo data set in */
/* roubles per tonne and its own copy of the raw materials' nutrient values. */
/* Written so that the upgrade can run them again. */
update or insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, IS_ACTIVE, CREATION_DATE, GUID, BASED_ON) values (-1, null, 'Прайс-листы', null, 1, 1, 0, null, '147bfd49-88b3-5f45-81f5-d96fefe3696d', null) matching (HOT_RAW_LIST_ID);
update or insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, IS_ACTIVE, CREATION_DATE, GUID, BASED_ON) values (1, -1, 'Предприятие', 1, 1, 1, 0, null, '1dd70255-2759-5011-acc5-7d8019df7d74', null) matching (HOT_RAW_LIST_ID);
update or insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, IS_ACTIVE, CREATION_DATE, GUID, BASED_ON) values (2, 1, 'Демонстрационный прайс-лист', 1, 0, 1, 1, null, 'bcc8ed86-eb98-5576-8648-f7bcf6237a5e', null) matching (HOT_RAW_LIST_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (1, 2, 2001, 14800, 14800, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (2, 2, 2002, 14000, 14000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (3, 2, 2003, 11800, 11800, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (4, 2, 2004, 12000, 12000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (5, 2, 2005, 10500, 10500, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (6, 2, 2006, 12800, 12800, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (7, 2, 2007, 11000, 11000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (8, 2, 2008, 22000, 22000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (9, 2, 2009, 14000, 14000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (10, 2, 2010, 75000, 75000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (11, 2, 2011, 42000, 42000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (12, 2, 2012, 44000, 44000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (13, 2, 2013, 21000, 21000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (14, 2, 2014, 24000, 24000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (15, 2, 2015, 20000, 20000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (16, 2, 2016, 140000, 140000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (17, 2, 2017, 55000, 55000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (18, 2, 2018, 95000, 95000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (19, 2, 2019, 85000, 85000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (20, 2, 2020, 3500, 3500, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (21, 2, 2021, 95000, 95000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (22, 2, 2022, 75000, 75000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (23, 2, 2023, 7000, 7000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (24, 2, 2024, 45000, 45000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (25, 2, 2025, 190000, 190000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (26, 2, 2026, 380000, 380000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (27, 2, 2027, 200000, 200000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (28, 2, 2028, 1100000, 1100000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (29, 2, 2029, 140000, 140000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (30, 2, 2030, 450000, 450000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (31, 2, 2031, 180000, 180000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (32, 2, 2032, 170000, 170000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (33, 2, 2033, 130000, 130000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (34, 2, 2034, 16000, 16000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (35, 2, 2035, 4000, 4000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (36, 2, 2036, 3500, 3500, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (37, 2, 2037, 8000, 8000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
update or insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY, M_DATE) values (38, 2, 2038, 3000, 3000, 1, 0, 1, 0, '2025-01-01 00:00:00') matching (HOT_RAW_ID);
merge into HOT_RAW_QLT t
  using (select hr.HOT_RAW_ID, q.QLT_ID, q.QLT_VAL, q.VALUE_IN_DM, q.IS_CALC_BY_FORMULA, q.MEASURE_ID
         from HOT_RAW_LIST hr join RAW_QLT q on q.RAW_ID = hr.RAW_ID where hr.HOT_RAW_LIST_ID = 2) s
  on t.HOT_RAW_ID = s.HOT_RAW_ID and t.QLT_ID = s.QLT_ID
  when not matched then insert (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID)
    values (s.HOT_RAW_ID, s.QLT_ID, s.QLT_VAL, s.VALUE_IN_DM, s.IS_CALC_BY_FORMULA, s.MEASURE_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(HOT_RAW_LISTS_GEN, 0) < 2) then v = gen_id(HOT_RAW_LISTS_GEN, 2 - gen_id(HOT_RAW_LISTS_GEN, 0));
  if (gen_id(HOT_RAW_LIST_GEN, 0) < 38) then v = gen_id(HOT_RAW_LIST_GEN, 38 - gen_id(HOT_RAW_LIST_GEN, 0));
end^
set term ; ^
/* The base nutrients of the printed nutrient tables of raw materials: one */
/* row per nutrient (QLT_ID) or additive raw material (RAW_ID), the other */
/* column empty. The list window rewrites the whole table. */
create table RAW_BASE_QLT (
  QLT_ID integer references QLT_DICT (QLT_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  constraint CHK_RAW_BASE_QLT_ONE check ((QLT_ID is null and RAW_ID is not null) or (QLT_ID is not null and RAW_ID is null))
);

/* Reference books: trees of HTML pages on feed components. Book 1 raw */
/* materials of compound feeds, book 2 premix components, book 3 */
/* anti-nutritional factors. A book's top entry has no parent. */
create table BOOK_CONTENTS (
  BOOK_CONTENT_ID ID primary key,
  BOOK_ID ID,
  PARENT integer references BOOK_CONTENTS (BOOK_CONTENT_ID) on delete cascade,
  SEQUENCE_ID integer default 0 not null,
  BOOK_CONTENT_NAME varchar(255) not null
);
create index IX_BOOK_CONTENTS_BOOK on BOOK_CONTENTS (BOOK_ID, SEQUENCE_ID);
create table BOOK_BODY (
  BOOK_CONTENT_ID ID primary key references BOOK_CONTENTS (BOOK_CONTENT_ID) on delete cascade,
  BOOK_BODY_BLOB blob sub_type text
);

update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (1, 1, null, 0, 'Компоненты комбикормов') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (2, 1, 1, 100, 'Зерновые корма') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (3, 1, 2, 200, 'Кукуруза') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (4, 1, 2, 300, 'Пшеница') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (5, 1, 2, 400, 'Ячмень') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (6, 1, 1, 500, 'Шроты и жмыхи') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (7, 1, 6, 600, 'Соевый шрот') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (20, 2, null, 0, 'Компоненты премиксов') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (21, 2, 20, 100, 'Витамины') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (22, 2, 21, 200, 'Витамин A') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (23, 2, 21, 300, 'Холин') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (24, 2, 20, 400, 'Минеральные вещества') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (25, 2, 24, 500, 'Кальций') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (40, 3, null, 0, 'Антипитательные факторы') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (41, 3, 40, 100, 'Ингибиторы трипсина') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (1, '<html><body><h1>Компоненты комбикормов</h1><p>Справочник описывает виды сырья, из которых готовят комбикорма: зерновые корма, шроты и жмыхи, корма животного происхождения и минеральные добавки.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (2, '<html><body><h1>Зерновые корма</h1><p>Основной источник энергии комбикормов: крахмал и жир зерна. Протеина в зерне мало, и он беден лизином.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (3, '<html><body><h1>Кукуруза</h1><p>Самое энергоёмкое зерно, содержит каротиноиды, окрашивающие желток и кожу птицы. Ввод в комбикорма для птицы до 60 %.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (4, '<html><body><h1>Пшеница</h1><p>Зерно с высоким содержанием крахмала и протеина, некрахмальные полисахариды повышают вязкость содержимого кишечника, поэтому с пшеницей применяют ксиланазу.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (5, '<html><body><h1>Ячмень</h1><p>Плёнчатое зерно с повышенным содержанием клетчатки и бета-глюканов, с ячменём применяют бета-глюканазу.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (7, '<html><body><h1>Соевый шрот</h1><p>Основной источник растительного протеина, содержит ингибиторы трипсина, которые разрушаются при тостировании.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (20, '<html><body><h1>Компоненты премиксов</h1><p>Витамины, микроэлементы, аминокислоты и ферменты, которые вводят в комбикорма в составе премиксов.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (22, '<html><body><h1>Витамин A</h1><p>Нужен для зрения, роста и защиты слизистых оболочек, в премиксах применяется в форме стабилизированного ретинола ацетата.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (23, '<html><body><h1>Холин</h1><p>Участвует в обмене жиров, вводится в виде холинхлорида.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (25, '<html><body><h1>Кальций</h1><p>Главный элемент костной ткани и скорлупы яйца, источники — известняк, ракушка, монокальцийфосфат.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (41, '<html><body><h1>Ингибиторы трипсина</h1><p>Белки бобовых, подавляющие переваривание протеина, разрушаются при влаготепловой обработке.</p></body></html>') matching (BOOK_CONTENT_ID);
-- The product types of compound-feed production, named by products and
-- recipes (null for none). Types of the users have negative keys.
create table PRODTYPES (
  PRODTYPE_ID ID primary key,
  PRODTYPE_NAME varchar(64),
  PROCESSING_NAME varchar(252),
  PROD_OVER_PRICE double precision,
  SEQUENCE_ID INT_WNULL
);

/* The print nutrient list of the price-list reports */
-- The nutrients (QLT_ID) and additive raw materials (RAW_ID) that the
-- price-list reports with nutrient values print, one a row, the other
-- column empty. The print nutrient list rewrites the whole table.
create table HOT_RAW_BASE_QLT (
  QLT_ID integer,
  RAW_ID integer,
  constraint FK_HOT_RAW_BASE_QLT_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_HOT_RAW_BASE_QLT_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint CHK_HOT_RAW_BASE_QLT_ONE check ((QLT_ID is null and RAW_ID is not null) or (QLT_ID is not null and RAW_ID is null))
);

/* A price list holds a raw material once. A database whose list holds a raw twice keeps its rows and gets no key: */
/* the upgrade journal names the pairs (a soft error) and the program refuses new repeats. */
create exception E_HOT_RAW_LIST_TWICE 'A price list holds a raw material twice';
set term ^ ;
execute block as
  declare variable L integer;
  declare variable R integer;
  declare variable PAIRS varchar(1000) = '';
begin
  if (exists(select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = 'UQ_HOT_RAW_LIST_RAW')) then
    exit;
  for select HOT_RAW_LIST_ID, RAW_ID from HOT_RAW_LIST group by HOT_RAW_LIST_ID, RAW_ID having count(*) > 1
    into :L, :R do
    if (char_length(PAIRS) < 900) then
      PAIRS = PAIRS || ' (' || L || ', ' || R || ')';
  if (PAIRS <> '') then
    exception E_HOT_RAW_LIST_TWICE 'HOT_RAW_LIST holds a raw material twice in a list, the key UQ_HOT_RAW_LIST_RAW is not made, (HOT_RAW_LIST_ID, RAW_ID):' || PAIRS;
  execute statement 'alter table HOT_RAW_LIST add constraint UQ_HOT_RAW_LIST_RAW unique (HOT_RAW_LIST_ID, RAW_ID)';
end^
set term ; ^

/* v.1.0.2.1 : release 1.0.2 to 1.0.3, recipes, formula books and quality systems */
-- formula books and quality systems
-- Formula books: scripts that compute nutrient values of raw materials from
-- their other values. A script belongs to a raw material (RAW_ID) or to a
-- raw group (RAW_GROUP_ID), never to both. The raw materials of a group
-- without scripts of their own use the nearest group script above them.
-- Books with positive ids come with the program, the user's have negative ids.
create table LIB_QM_BOOKS (
  BOOK_ID ID primary key,
  NAME varchar(64) not null,
  COMMENT varchar(1024)
);
create view V_LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) as
  select BOOK_ID, NAME, COMMENT from LIB_QM_BOOKS;

create table LIB_QM_FORMULS (
  FORMULA_ID ID primary key,
  BOOK_ID ID references LIB_QM_BOOKS (BOOK_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  RAW_ID integer,
  SCRIPT blob sub_type text,
  constraint CHK_LIB_QM_FORMULS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_LIB_QM_FORMULS_RAW on LIB_QM_FORMULS (BOOK_ID, RAW_ID);
create index IX_LIB_QM_FORMULS_GROUP on LIB_QM_FORMULS (BOOK_ID, RAW_GROUP_ID);
set term ^ ;
create trigger LIB_QM_FORMULS_BI for LIB_QM_FORMULS active before insert position 0 as
begin
  if (new.FORMULA_ID is null) then
    new.FORMULA_ID = gen_id(LIB_QM_FORMULS_GEN, 1);
end^
set term ; ^

-- Named global scripts of a book. The text is the LIB_QM_FORMULS row of the
-- book with the same RAW_ID, a pseudo raw id below -2100000000.
create table LIB_QM_GLOB_SCRIPT (
  BOOK_ID ID references LIB_QM_BOOKS (BOOK_ID) on delete cascade,
  RAW_ID ID,
  GS_NAME varchar(64) not null,
  constraint PK_LIB_QM_GLOB_SCRIPT primary key (BOOK_ID, RAW_ID)
);

-- Quality systems: digestibility coefficients per nutrient and animal kind
-- and regression coefficients K1, K2 per nutrient, kept for a raw material
-- (RAW_ID) or a raw group (RAW_GROUP_ID) and inherited down the group tree.
create table QLT_SYSTEMS (
  QLT_SYS_ID ID primary key,
  QLT_SYS_NAME varchar(64),
  QLT_SYS_SIGN smallint default 0 not null,
  COMMENT varchar(1024)
);
create view V_QLT_SYSTEMS (QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) as
  select QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT from QLT_SYSTEMS;

create table QLT_SYS_DIGEST_QLT (
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  constraint PK_QLT_SYS_DIGEST_QLT primary key (QLT_SYS_ID, QLT_ID)
);
create table QLT_SYS_BEASTS (
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_QLT_SYS_BEASTS primary key (QLT_SYS_ID, BST_ID)
);
create table QLT_DIGEST_COEFFS (
  QLT_DG_COEFF_ID ID primary key,
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  COEFF double precision,
  constraint CHK_QLT_DIGEST_COEFFS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_QLT_DIGEST_COEFFS_KEY on QLT_DIGEST_COEFFS (QLT_SYS_ID, QLT_ID, BST_ID);
create table REGRESSION_COEFFS (
  RGRS_COEFF_ID ID primary key,
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  COEFF double precision,
  COEFF2 double precision,
  constraint CHK_REGRESSION_COEFFS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_REGRESSION_COEFFS_KEY on REGRESSION_COEFFS (QLT_SYS_ID, QLT_ID);

-- The formula book and the quality system that come with the program.
-- Book 1 computes the energy of the demonstration raw materials from their
-- proximate analysis (crude protein, fat, fibre, ash and nitrogen-free
-- extract). Its equations are this program's own approximations. The
-- demonstration groups of minerals, oils, amino acids and additives carry
-- an empty script, so their energy stays as entered. Quality system 6 holds
-- amino-acid digestibility (percent) for poultry and the regression
-- coefficients K1 (amino acid per unit of crude protein) of the groups.
update or insert into LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) values (1, 'Энергия по химическому составу', 'Обменная энергия для птицы и свиней, чистая энергия лактации для объёмистых кормов по сырому протеину, жиру, клетчатке, золе и БЭВ') matching (BOOK_ID);
update or insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) values (1, -2100000001, 'Энергия для свиней') matching (BOOK_ID, RAW_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (1, 1, 2000, null, '// Безазотистые экстрактивные вещества, %' || ascii_char(10) || 'tmp1 := __18 - __7 - __9 - __10 - __15' || ascii_char(59) || ascii_char(10) || 'if tmp1 < 0 then tmp1 := 0' || ascii_char(59) || ascii_char(10) || '// Обменная энергия для птицы, ккал/100 г' || ascii_char(10) || '__123 := 3.5 * __7 + 8.2 * __9 + 3.75 * tmp1' || ascii_char(59) || ascii_char(10) || '// Энергия для свиней' || ascii_char(10) || 'CallLS(''______m2100000001'')' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (2, 1, null, -2100000001, '// Безазотистые экстрактивные вещества, %' || ascii_char(10) || 'tmp1 := __18 - __7 - __9 - __10 - __15' || ascii_char(59) || ascii_char(10) || 'if tmp1 < 0 then tmp1 := 0' || ascii_char(59) || ascii_char(10) || '// Обменная энергия для свиней: ккал/100 г в МДж/кг' || ascii_char(10) || '__4 := KCal2MJ((3.6 * __7 + 8.0 * __9 + 3.75 * tmp1 - 1.5 * __10) / 100)' || ascii_char(59) || ascii_char(10) || '// Чистая энергия для свиней, МДж/кг' || ascii_char(10) || '__307 := 0.79 * __4 - 0.05 * __10' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (3, 1, 2003, null, 'Inherit' || ascii_char(59) || ascii_char(10) || '// Клетчатка белковых кормов снижает обменную энергию для птицы' || ascii_char(10) || '__123 := __123 - 2 * __10' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (4, 1, 2009, null, '// Чистая энергия лактации, МДж/кг, по клетчатке в сухом веществе' || ascii_char(10) || 'if __18 > 0 then' || ascii_char(10) || 'begin' || ascii_char(10) || '  tmp2 := __10 / __18 * 100' || ascii_char(59) || ascii_char(10) || '  __102 := __18 / 100 * (7.9 - 0.08 * tmp2)' || ascii_char(59) || ascii_char(10) || 'end' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (5, 1, 2005, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (6, 1, 2006, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (7, 1, 2007, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (8, 1, 2008, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);

update or insert into QLT_SYSTEMS (QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) values (6, 'Усвояемость аминокислот для птицы', 0, 'Коэффициенты усвояемости и регрессии аминокислот по группам демонстрационного сырья') matching (QLT_SYS_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 20) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 22) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 31) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_BEASTS (QLT_SYS_ID, BST_ID) values (6, 2) matching (QLT_SYS_ID, BST_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (1, 6, 20, 2, null, 2000, 85) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (2, 6, 22, 2, null, 2000, 89) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (3, 6, 31, 2, null, 2000, 82) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (4, 6, 20, 2, null, 2001, 80) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (5, 6, 22, 2, null, 2001, 88) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (6, 6, 31, 2, null, 2001, 78) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (7, 6, 20, 2, null, 2003, 88) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (8, 6, 22, 2, null, 2003, 90) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (9, 6, 31, 2, null, 2003, 85) matching (QLT_DG_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (1, 6, 20, null, 2001, 0.03, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (2, 6, 22, null, 2001, 0.021, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (3, 6, 31, null, 2001, 0.036, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (4, 6, 20, null, 2003, 0.062, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (5, 6, 22, null, 2003, 0.014, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (6, 6, 31, null, 2003, 0.039, 0) matching (RGRS_COEFF_ID);

-- selling-price build-up sheets and templates
-- Selling-price build-up sheets. A sheet is an ordered list of rows (by
-- SEQUENCE_ID) that turns the raw cost of a recipe into its selling price:
-- ALG_TYPE_ID 1 amount, 2 percentage, 3 subtotal, 4 percentage of the
-- costs, 5 discount, 6 percentage by division, 7 expression, FLAG holds
-- the row's properties, VAL the value of its last calculation and OAVN_ID
-- the key of its name in the value names (null or 0: its own NAMING).
-- A recipe keeps the sheet of its document type and that of its
-- concentrate (DOC_TYPE_ID 23) apart by DOC_TYPE_ID. Keys: RCP_OVP_GEN.
create table RCP_OVP (
  RCP_OVP_ID ID primary key,
  RCP_ID ID,
  DOC_TYPE_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  NAMING varchar(128),
  ARGUMENT double precision default 0,
  ALG_TYPE_ID smallint default 2,
  VAL double precision default 0,
  FLAG integer default 0,
  ROUND_DIGITS smallint default 2,
  EXPRESSION varchar(1024),
  OAVN_ID INT_WNULL,
  constraint FK_RCP_OVP_RCP foreign key (RCP_ID) references RCPLIST (RCP_ID) on delete cascade
);
create index IX_RCP_OVP_RCP on RCP_OVP (RCP_ID, DOC_TYPE_ID);

create view V_RCP_OVP (RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, FLAG,
  ROUND_DIGITS, EXPRESSION, OAVN_ID) as
  select RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, FLAG, ROUND_DIGITS,
    EXPRESSION, OAVN_ID from RCP_OVP;

-- The templates of the sheets, several per document type (21 compound
-- feed, 22 premix, 23 concentrate, 24 ration), one of them active, and a new
-- recipe's sheet copies the first template of its type. Keys:
-- OVP_ALG_TEMPLATES_GEN and OVP_ALG_TEMPLATE_VALUES_GEN. A template's rows
-- go with it.
create table OVP_ALG_TEMPLATES (
  OVP_ALG_TEMPLATE_ID ID primary key,
  OVP_ALG_TEMPLATE_NAME varchar(64),
  IS_ACTIVE smallint default 0 not null,
  DOC_TYPE_ID INT_WNULL,
  constraint CHK_OVP_ALG_TEMPLATES_ACTIVE check (IS_ACTIVE in (0, 1))
);

create table OVP_ALG_TEMPLATE_VALUES (
  OVP_ALG_TEMPLATE_VALUE_ID ID primary key,
  OVP_ALG_TEMPLATE_ID ID,
  DOC_TYPE_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  NAMING varchar(128),
  ARGUMENT double precision default 0,
  ALG_TYPE_ID smallint default 2,
  VAL double precision default 0,
  ROUND_DIGITS smallint default 2,
  FLAG integer default 0,
  EXPRESSION varchar(1024),
  OAVN_ID INT_WNULL,
  constraint FK_OVP_ALG_TEMPLATE_VALUES_TPL foreign key (OVP_ALG_TEMPLATE_ID)
    references OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID) on delete cascade
);
create index IX_OVP_ALG_TEMPLATE_VALUES_TPL on OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_ID, SEQUENCE_ID);

create view V_OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) as
  select OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID from OVP_ALG_TEMPLATES;

create view V_OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING,
  ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) as
  select OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL,
    ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID from OVP_ALG_TEMPLATE_VALUES;

-- The delivered selling-price templates, one active template per document
-- type (21 compound feed, 22 premix, 23 concentrate, 24 ration): the raw
-- cost, the production costs, the cost price, the profitability, the price
-- without VAT, VAT of 10 % and the selling price. Written so that the
-- upgrade can run them again, the generators raised past their keys.
update or insert into OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) values (1, 'Рецепт комбикорма', 1, 21) matching (OVP_ALG_TEMPLATE_ID);
update or insert into OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) values (2, 'Премикс', 1, 22) matching (OVP_ALG_TEMPLATE_ID);
update or insert into OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) values (3, 'Концентрат', 1, 23) matching (OVP_ALG_TEMPLATE_ID);
update or insert into OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) values (4, 'Рацион', 1, 24) matching (OVP_ALG_TEMPLATE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (1, 1, 21, 1, 'Стоимость сырья', 0, 1, 0, 2, 3, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (2, 1, 21, 2, 'Затраты на производство', 0, 1, 0, 2, 32, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (3, 1, 21, 3, 'Себестоимость', 0, 3, 0, 2, 512, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (4, 1, 21, 4, 'Рентабельность', 0, 2, 0, 2, 2048, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (5, 1, 21, 5, 'Цена без НДС', 0, 3, 0, 2, 8, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (6, 1, 21, 6, 'НДС', 10, 2, 0, 2, 4096, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (7, 1, 21, 7, 'Цена реализации', 0, 3, 0, 2, 2, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (11, 2, 22, 1, 'Стоимость сырья', 0, 1, 0, 2, 3, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (12, 2, 22, 2, 'Затраты на производство', 0, 1, 0, 2, 32, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (13, 2, 22, 3, 'Себестоимость', 0, 3, 0, 2, 512, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (14, 2, 22, 4, 'Рентабельность', 0, 2, 0, 2, 2048, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (15, 2, 22, 5, 'Цена без НДС', 0, 3, 0, 2, 8, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (16, 2, 22, 6, 'НДС', 10, 2, 0, 2, 4096, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (17, 2, 22, 7, 'Цена реализации', 0, 3, 0, 2, 2, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (21, 3, 23, 1, 'Стоимость сырья', 0, 1, 0, 2, 3, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (22, 3, 23, 2, 'Затраты на производство', 0, 1, 0, 2, 32, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (23, 3, 23, 3, 'Себестоимость', 0, 3, 0, 2, 512, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (24, 3, 23, 4, 'Рентабельность', 0, 2, 0, 2, 2048, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (25, 3, 23, 5, 'Цена без НДС', 0, 3, 0, 2, 8, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (26, 3, 23, 6, 'НДС', 10, 2, 0, 2, 4096, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (27, 3, 23, 7, 'Цена реализации', 0, 3, 0, 2, 2, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (31, 4, 24, 1, 'Стоимость сырья', 0, 1, 0, 2, 3, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (32, 4, 24, 2, 'Затраты на производство', 0, 1, 0, 2, 32, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (33, 4, 24, 3, 'Себестоимость', 0, 3, 0, 2, 512, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (34, 4, 24, 4, 'Рентабельность', 0, 2, 0, 2, 2048, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (35, 4, 24, 5, 'Цена без НДС', 0, 3, 0, 2, 8, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (36, 4, 24, 6, 'НДС', 10, 2, 0, 2, 4096, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
update or insert into OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) values (37, 4, 24, 7, 'Цена реализации', 0, 3, 0, 2, 2, null, null) matching (OVP_ALG_TEMPLATE_VALUE_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(LIB_QM_BOOKS_GEN, 0) < 1) then v = gen_id(LIB_QM_BOOKS_GEN, 1 - gen_id(LIB_QM_BOOKS_GEN, 0));
  if (gen_id(LIB_QM_FORMULS_GEN, 0) < 8) then v = gen_id(LIB_QM_FORMULS_GEN, 8 - gen_id(LIB_QM_FORMULS_GEN, 0));
  if (gen_id(QLT_SYSTEMS_GEN, 0) < 6) then v = gen_id(QLT_SYSTEMS_GEN, 6 - gen_id(QLT_SYSTEMS_GEN, 0));
  if (gen_id(QLT_DIGEST_COEFFS_GEN, 0) < 9) then v = gen_id(QLT_DIGEST_COEFFS_GEN, 9 - gen_id(QLT_DIGEST_COEFFS_GEN, 0));
  if (gen_id(REGRESSION_COEFFS_GEN, 0) < 6) then v = gen_id(REGRESSION_COEFFS_GEN, 6 - gen_id(REGRESSION_COEFFS_GEN, 0));
  if (gen_id(OVP_ALG_TEMPLATES_GEN, 0) < 4) then v = gen_id(OVP_ALG_TEMPLATES_GEN, 4 - gen_id(OVP_ALG_TEMPLATES_GEN, 0));
  if (gen_id(OVP_ALG_TEMPLATE_VALUES_GEN, 0) < 37) then v = gen_id(OVP_ALG_TEMPLATE_VALUES_GEN, 37 - gen_id(OVP_ALG_TEMPLATE_VALUES_GEN, 0));
end^
set term ; ^

-- recipe storage
-- Recipe documents. Every document has its header row in DOC_DCT (the key
-- DOC_ID from DOC_DCT_GEN), a recipe adds its RCPLIST row under the same
-- key, its lines (RCPREP), nutrient and ratio constraints (RCPCORRQ), the
-- nutrient values, nested ingredients and enzyme effects of its lines, its
-- own currency rates and ration parameters. Removing a document removes
-- everything below it.
create generator DOC_DCT_GEN;
create generator NUM_SINGLE_RCP_GEN;
create generator NUM_SINGLE_PREMIX_GEN;
create generator NUM_CONCENTRATE_GEN;
create generator NUM_SINGLE_RACION_GEN;

-- Document types (21 compound feed, 22 premix, 23 concentrate, 24 ration).
create table DOC_TYPES (
  DOC_TYPE_ID ID primary key,
  DOC_TYPE_NAME varchar(64)
);
create view V_DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) as
  select DOC_TYPE_ID, DOC_TYPE_NAME from DOC_TYPES;

-- Document folders: one tree per archive below its root folder.
create table DOC_GROUPS (
  DOC_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  DOC_GROUP_NAME varchar(100),
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create view V_DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID, GUID) as
  select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID, GUID from DOC_GROUPS;

set term ^ ;
-- The tree below a folder, each folder before its children, children in
-- their order, LVL keeps a broken tree from running away.
create procedure SP_SEL_DOC_GROUPS (ROOT_ID integer, LVL integer)
returns (DOC_GROUP_ID integer, PARENT integer, DOC_GROUP_NAME varchar(100), SEQUENCE_ID integer)
as
declare variable CHILD_ID integer;
begin
  for select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID from DOC_GROUPS where DOC_GROUP_ID = :ROOT_ID
    into :DOC_GROUP_ID, :PARENT, :DOC_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  if (LVL < 100) then
    for select DOC_GROUP_ID from DOC_GROUPS where PARENT = :ROOT_ID and DOC_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, DOC_GROUP_ID
      into :CHILD_ID do
      for select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID from SP_SEL_DOC_GROUPS(:CHILD_ID, :LVL + 1)
        into :DOC_GROUP_ID, :PARENT, :DOC_GROUP_NAME, :SEQUENCE_ID do
        suspend;
end^
set term ; ^

-- The header of every document. DOC_NUM is the number drawn from the
-- generator of the document type, STRNUM the printable number when it was
-- stored.
create table DOC_DCT (
  DOC_ID ID primary key,
  DOC_TYPE_ID ID,
  DOC_NUM INT_WNULL,
  CDATE timestamp,
  MDATE timestamp,
  CLIENT_ID INT_WNULL,
  COMMENT varchar(1000),
  STRNUM varchar(64),
  PRODTYPE_ID INT_WNULL,
  DOC_GROUP_ID INT_WNULL
);
create index IX_DOC_DCT_TYPE_NUM on DOC_DCT (DOC_TYPE_ID, DOC_NUM);
alter table RCPLIST add constraint FK_RCPLIST_DOC_DCT foreign key (RCP_ID) references DOC_DCT (DOC_ID)
  on delete cascade;

-- Nutrient constraints (QLT_ID_2 null) and nutrient ratios (QLT_ID_2 the
-- divisor) of a recipe, with the values last computed.
create table RCPCORRQ (
  PKGEN_ID ID primary key,
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  QLT_ID INT_WNULL,
  QLT_ID_2 INT_WNULL,
  VISIBLE INT_WNULL,
  PRINTABLE INT_WNULL,
  PRINTABLE2 INT_WNULL,
  BALANCED INT_WNULL,
  QLT_MIN double precision,
  QLT_MAX double precision,
  QLT_IN_CALC double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  LIMIT_TYPE INT_WNULL,
  PRICE_DELTA_MIN double precision,
  PRICE_DELTA_MAX double precision,
  ROUND_DIGITS INT_WNULL,
  QLT_MIN_IN_FEED double precision,
  VALUE_IN_DM double precision,
  MEASURE_ID INT_WNULL,
  PURE_VALUE double precision,
  PURE_VALUE_IN_DM double precision
);
create index IX_RCPCORRQ_RCP on RCPCORRQ (RCP_ID);

-- The nutrient values of a recipe line, without enzyme effects.
create table RCP_RAW_QLT (
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_RCP_RAW_QLT primary key (RCPREP_ID, QLT_ID)
);

-- The nested ingredients of a recipe line.
create table RCP_NESTED_INGRS (
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_RCP_NESTED_INGRS primary key (RCPREP_ID, NESTED_ING_ID)
);

-- The exchange rates a recipe was costed with.
create table RCP_CURRENCY_RATES (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  CURRENCY_ID ID,
  EXCHANGE_RATE double precision,
  constraint PK_RCP_CURRENCY_RATES primary key (RCP_ID, CURRENCY_ID)
);

-- The share of the concentrate part of a concentrate recipe.
create table CONCENTRATE_RCP_EXT (
  RCP_ID ID primary key references RCPLIST (RCP_ID) on delete cascade,
  CONCENTRATE double precision
);

-- Ration parameter values of a recipe, and those the user selected.
create table RCP_PARAMS (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RACION_PARAM_ID ID,
  VAL double precision,
  constraint PK_RCP_PARAMS primary key (RCP_ID, RACION_PARAM_ID)
);
create table RCP_PARAMS_SELECTED (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RACION_PARAMS_ID ID,
  constraint PK_RCP_PARAMS_SELECTED primary key (RCP_ID, RACION_PARAMS_ID)
);

-- Feed programmes: the programme, its recipes and its raw list. The
-- programmes fill them, recipes join them already.
create table FEED_PRG_LIST (
  FEED_PRG_ID ID primary key,
  FEED_PRG_TYPE INT_WNULL,
  FP_GROUP_ID INT_WNULL,
  FEED_PRG_NAME varchar(255),
  CDATE timestamp,
  HOT_RAW_LIST_ID INT_WNULL,
  constraint FK_FEED_PRG_LIST_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
);
create table FEED_PRG_RCP (
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  constraint PK_FEED_PRG_RCP primary key (FEED_PRG_ID, RCP_ID)
);
create table FEED_PRG_RAW_LIST (
  FEED_PRG_RAW_LIST_ID ID primary key,
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  RAW_ID INT_WNULL
);
create index IX_FEED_PRG_RAW_LIST_PRG on FEED_PRG_RAW_LIST (FEED_PRG_ID);
-- The document types and the root folders of the four archives.
update or insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (21, 'Рецепт');
update or insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (22, 'Премикс');
update or insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (23, 'Концентрат');
update or insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (24, 'Рацион');

update or insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (2, null, 'Рецепты', 2);
update or insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (3, null, 'Концентраты', 3);
update or insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (4, null, 'Премиксы', 4);
update or insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (5, null, 'Рационы', 5);

-- The product types that come with the program.
update or insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (1, 'Рассыпной', 'Смешивание', 0, 1);
update or insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (2, 'Гранулированный', 'Гранулирование', 0, 2);
update or insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (3, 'Крупка', 'Гранулирование и измельчение', 0, 3);

/* v.1.0.3.1 : release 1.0.3 to 1.0.4, optimisation, rations, premixes and recipe editing */

/* formula book tree */
/* The tree of the formula book editor: the raw groups (IS_RAW 0) with their */
/* raw materials as leaves (IS_RAW 1, RAW_GROUP_ID the raw id, PARENT its */
/* group), then a virtual root of the global scripts of the book (ROOT_ID, named */
/* ROOT_NAME, IS_GS_GROUP 1) with those global scripts below it */
/* (IS_RAW 1, IS_GS_GROUP 1, RAW_GROUP_ID the pseudo raw id). SEQUENCE_ID */
/* orders the rows, the global scripts come after everything else. */
set term ^ ;
create or alter procedure SP_SEL_SCRIPT_GROUPS (BOOK_ID integer, ROOT_NAME varchar(100), ROOT_ID integer)
returns (RAW_GROUP_ID integer, PARENT integer, RAW_GROUP_NAME varchar(255), SEQUENCE_ID integer, IS_RAW smallint, IS_GS_GROUP smallint)
as
begin
  IS_RAW = 0;
  IS_GS_GROUP = 0;
  for select RAW_GROUP_ID, PARENT, RAW_GROUP_NAME, SEQUENCE_ID from V_RAW_GROUPS
    into :RAW_GROUP_ID, :PARENT, :RAW_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  IS_RAW = 1;
  for select rr.RAW_ID, rr.RAW_GROUP_ID, r.RAW_NAME, rr.RAW_SEQUENCE_ID
    from RAW_DICT_RAW rr join V_RAW_DICT r on r.RAW_ID = rr.RAW_ID
    where rr.RAW_GROUP_ID is not null
    into :RAW_GROUP_ID, :PARENT, :RAW_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  RAW_GROUP_ID = ROOT_ID;
  PARENT = null;
  RAW_GROUP_NAME = ROOT_NAME;
  SEQUENCE_ID = abs(ROOT_ID);
  IS_RAW = 0;
  IS_GS_GROUP = 1;
  suspend;
  IS_RAW = 1;
  for select RAW_ID, GS_NAME, abs(RAW_ID) from LIB_QM_GLOB_SCRIPT
    where BOOK_ID = :BOOK_ID
    order by RAW_ID desc
    into :RAW_GROUP_ID, :RAW_GROUP_NAME, :SEQUENCE_ID do
  begin
    PARENT = ROOT_ID;
    suspend;
  end
end^
set term ; ^

-- demo compound feeds: their requirements constrain the recipes made for them
update PRODQREQ set BALANCED = 1 where PROD_ID between 2101 and 2108 and BALANCED = 0;
-- demo pig feeds: energy requirements in MJ with the unit table's 4.1868 kJ per kcal, as their raws
update PRODQREQ set QLT_MIN = 9.83898, QLT_MAX = 10.25766 where PKGEN_ID = 69 and PROD_ID = 2105 and QLT_ID = 307 and QLT_MIN = 9.8324;
update PRODQREQ set QLT_MIN = 12.97908, QLT_MAX = 0 where PKGEN_ID = 70 and PROD_ID = 2105 and QLT_ID = 4 and QLT_MIN = 12.9704;
update PRODQREQ set QLT_MIN = 9.62964, QLT_MAX = 10.04832 where PKGEN_ID = 84 and PROD_ID = 2106 and QLT_ID = 307 and QLT_MIN = 9.6232;
update PRODQREQ set QLT_MIN = 12.76974, QLT_MAX = 0 where PKGEN_ID = 85 and PROD_ID = 2106 and QLT_ID = 4 and QLT_MIN = 12.7612;
update PRODQREQ set QLT_MIN = 10.04832, QLT_MAX = 10.467 where PKGEN_ID = 99 and PROD_ID = 2107 and QLT_ID = 307 and QLT_MIN = 10.0416;
update PRODQREQ set QLT_MIN = 13.18842, QLT_MAX = 0 where PKGEN_ID = 100 and PROD_ID = 2107 and QLT_ID = 4 and QLT_MIN = 13.1796;
-- ration parameters, requirement scripts and feeding sections
-- Rations: the dictionary of ration parameters (animal and keeping), the
-- values of enumerated parameters, the requirement scripts of the equation
-- systems per animal kind with the named global scripts of a system, and
-- the feeding sections of a ration.
create table RACION_PARAMS (
  RACION_PARAM_ID ID primary key,
  RCP_PARAM_TYPE_ID smallint default 1 not null,
  RPDT_ID smallint default 0 not null,
  SEQUENCE_ID INT_WNULL,
  NAME varchar(100) not null,
  SCRIPT blob sub_type text,
  constraint CHK_RACION_PARAMS_TYPE check (RCP_PARAM_TYPE_ID between 1 and 3),
  constraint CHK_RACION_PARAMS_DATA_TYPE check (RPDT_ID in (0, 1, 2, 10))
);
create view V_RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) as
  select RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME from RACION_PARAMS;

create table RCP_PARAMS_VAL_ENUM (
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  VAL integer not null,
  NAME varchar(100) not null,
  constraint PK_RCP_PARAMS_VAL_ENUM primary key (RACION_PARAM_ID, VAL)
);
create view V_RCP_PARAMS_VAL_ENUM (RACION_PARAM_ID, VAL, NAME) as
  select RACION_PARAM_ID, VAL, NAME from RCP_PARAMS_VAL_ENUM;

-- One requirement script: equation system RSES_ID, animal kind BST_ID (or
-- the pseudo kind of a global or milk script). The key comes from
-- RACION_SCRIPT_QLT_GEN when the row brings none.
create table RACION_SCRIPT_QLT (
  RCQ_ID ID primary key,
  RSES_ID ID references RACION_SCRIPT_EQ_SYS (RSES_ID) on delete cascade,
  BST_ID ID,
  SCRIPT blob sub_type text,
  constraint UQ_RACION_SCRIPT_QLT unique (RSES_ID, BST_ID)
);
set term ^ ;
create trigger RACION_SCRIPT_QLT_BI for RACION_SCRIPT_QLT before insert as
begin
  if (new.RCQ_ID is null) then
    new.RCQ_ID = gen_id(RACION_SCRIPT_QLT_GEN, 1);
end^
set term ; ^

-- The names of the global scripts of an equation system, whose text is the
-- RACION_SCRIPT_QLT row of the same system and pseudo kind.
create table RACION_GLOB_SCRIPT (
  RSES_ID ID references RACION_SCRIPT_EQ_SYS (RSES_ID) on delete cascade,
  BST_ID ID,
  GS_NAME varchar(64),
  constraint PK_RACION_GLOB_SCRIPT primary key (RSES_ID, BST_ID)
);

-- Feeding sections of a ration: named groups of animals with a head number.
create generator SECTIONS_GEN;
create table SECTIONS (
  SECTION_ID ID primary key,
  RACION_ID ID references RCPLIST (RCP_ID) on delete cascade,
  SECTION_NAME varchar(100),
  HEAD_NUMBER INT_WNULL
);

-- The ration parameters (fixed ids), the housing values, the equation systems
-- 1 to 3, and the requirement scripts the program comes with: the dairy cows'
-- script of system 1 (kind 11, inherited by 12 to 15) with its global script
-- of minerals, and the milk scripts of systems 1 and 3. The norms are this
-- program's own factorial approximations.
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (1, 1, 0, 10, 'Живая масса, кг') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (2, 1, 0, 20, 'Суточный прирост, г') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (3, 1, 0, 30, 'Температура тела, °C') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (4, 1, 1, 40, 'Путь, пройденный животным, км') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (5, 1, 0, 50, 'Концентраты в сухом веществе рациона, %') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (6, 1, 0, 60, 'Температура воздуха, °C') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (7, 1, 0, 70, 'Влажность воздуха, %') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (8, 1, 0, 80, 'Суточный удой, кг') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (9, 1, 0, 90, 'Масса телёнка при рождении, кг') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (10, 1, 0, 100, 'День стельности') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (11, 1, 0, 110, 'Дней после отёла') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (12, 1, 0, 120, 'Жирность молока, %') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (13, 1, 0, 130, 'Белок молока, %') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (14, 1, 10, 140, 'Содержание') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (15, 1, 1, 150, 'Поголовье') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (16, 1, 1, 160, 'Дней кормления') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (17, 1, 1, 170, 'Система уравнений') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (18, 1, 2, 180, 'Сухостойные коровы') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (19, 1, 0, 190, 'Объём миксера') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (20, 1, 1, 200, 'Фаза сухостоя') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (24, 1, 1, 240, 'Номер лактации') matching (RACION_PARAM_ID);
update or insert into RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) values (25, 1, 1, 250, 'Тип быков') matching (RACION_PARAM_ID);
update or insert into RCP_PARAMS_VAL_ENUM (RACION_PARAM_ID, VAL, NAME) values (14, 0, 'Привязное') matching (RACION_PARAM_ID, VAL);
update or insert into RCP_PARAMS_VAL_ENUM (RACION_PARAM_ID, VAL, NAME) values (14, 1, 'Привязное с выгулом') matching (RACION_PARAM_ID, VAL);
update or insert into RCP_PARAMS_VAL_ENUM (RACION_PARAM_ID, VAL, NAME) values (14, 2, 'Беспривязное') matching (RACION_PARAM_ID, VAL);
update or insert into RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) values (1, 'Нормы по чистой энергии лактации', 'Факториальные нормы: ЧЭЛ, сырой протеин, сухое вещество') matching (RSES_ID);
update or insert into RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) values (2, 'Служебная система', null) matching (RSES_ID);
update or insert into RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) values (3, 'Нормы по VEM и DVE', 'Кормовые единицы VEM и усвояемый протеин DVE') matching (RSES_ID);
update or insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) values (1, -20001, 'Минеральные вещества') matching (RSES_ID, BST_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (1, 1, 11, '// Требования дойной коровы по факториальным нормам (нормы программы)' || ascii_char(10) || '// Потребление сухого вещества, кг/сут' || ascii_char(10) || 'tmp1 := 0.025 * ___1 + 0.1 * ___8' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__18'', 0.95 * tmp1, 1.05 * tmp1)' || ascii_char(59) || ascii_char(10) || '// ЧЭЛ: поддержание, молоко по жиру и белку, стельность, МДж/сут' || ascii_char(10) || 'tmp2 := 0.293 * Pow(___1, 0.75) + ___8 * (0.38 * ___12 + 0.21 * ___13 + 0.95)' || ascii_char(59) || ascii_char(10) || 'if ___10 > 220 then tmp2 := tmp2 + 13' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__102'', tmp2, 1.08 * tmp2)' || ascii_char(59) || ascii_char(10) || '// Сырой протеин, г/сут' || ascii_char(10) || 'tmp3 := (450 + ___8 * ___13 * 10 / 0.65) / 0.67' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__7'', tmp3, 1.12 * tmp3)' || ascii_char(59) || ascii_char(10) || '// Клетчатка, НДК, жир и крахмал по сухому веществу, г/сут' || ascii_char(10) || 'SetMinMaxAndBalanced(''__10'', 170 * tmp1, 220 * tmp1)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__301'', 280 * tmp1, 400 * tmp1)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__9'', 60 * tmp1)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__9'', True)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__303'', 280 * tmp1)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__303'', True)' || ascii_char(59) || ascii_char(10) || 'CallLS(''______m20001'')' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (2, 1, -20001, '// Минеральные вещества, г/сут' || ascii_char(10) || 'SetMinMaxAndBalanced(''__49'', 0.04 * ___1 + 2.8 * ___8, 1.5 * (0.04 * ___1 + 2.8 * ___8))' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__50'', 0.028 * ___1 + 1.7 * ___8, 1.4 * (0.028 * ___1 + 1.7 * ___8))' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__55'', 0.015 * ___1 + 0.63 * ___8, 2 * (0.015 * ___1 + 0.63 * ___8))' || ascii_char(59) || ascii_char(10) || 'SetMin(''__305'', 10 * (0.025 * ___1 + 0.1 * ___8))' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__305'', True)' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (3, 1, -10001, '// Молоко, которое позволяют энергия и протеин рациона, кг/сут' || ascii_char(10) || 'MilkFromNEL := SafeDivide(Qlt_NEL - 0.293 * Pow(___1, 0.75), 0.38 * ___12 + 0.21 * ___13 + 0.95)' || ascii_char(59) || ascii_char(10) || 'MilkFromPP := SafeDivide(GetValue(''__7'') * 10 * 0.67 - 450, ___13 * 10 / 0.65)' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (4, 3, -10002, '// Молоко по VEM и DVE рациона, кг/сут' || ascii_char(10) || 'MilkFromNEL := SafeDivide(Qlt_VEM - 5323 - (___1 - 650) * 6.4, 442)' || ascii_char(59) || ascii_char(10) || 'MilkFromPP := SafeDivide(Qlt_DVE - (2.75 * Pow(___1, 0.5) + 0.2 * Pow(___1, 0.6)) / 0.67, 1.396 * ___13 * 10)' || ascii_char(59)) matching (RCQ_ID);
set generator RACION_SCRIPT_QLT_GEN to 100;

-- premix raw list
-- Premixes: the premix columns of each line of a premix recipe (one row per
-- line of RCPREP): whether it is a filler, its dose in the feed (dose unit
-- per tonne of feed, 0 for a carrier) and its ratio (a carrier: the share of
-- its nutrient it covers, a filler: its share of the filler quantity).
create table PRMX_RAW_LIST (
  RCPREP_ID ID primary key references RCPREP (RCPREP_ID) on delete cascade,
  IS_FILLER smallint default 0 not null,
  IN_FEED double precision default 0,
  RAW_RATIO double precision default 0
);
-- demo premix products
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
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2110, 300, 5, 211000, null, null, 25, 'ПМ-1', null, null, 'Премикс для бройлеров 1 %: аминокислоты и холин', null, null, null, null) matching (RAW_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (135, 2110, 22, 25, 25, null, 1, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (136, 2110, 20, 15, 15, null, 1, 4) matching (PKGEN_ID);
update or insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) values (137, 2110, 88, 50000, 50000, null, 1, 6) matching (PKGEN_ID);
update or insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (2111, null, 'PMX_PIG_AA', '5688dfd4-767b-5202-ad70-ddfabafd81bf') matching (RAW_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2111, 1, 'Премикс для свиней 0,5 %: лизин и треонин', 'Премикс для свиней 0,5 %: лизин и треонин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (2111, 2, 'Pig premix 0.5 %: lysine and threonine', 'Pig premix 0.5 %: lysine and threonine') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values (2111, 16, 211100, 1, 1, null, 0, 0.5, 1, 3, 0, 0, 0, 0, 1, 0, 0, 1, 0, null) matching (RAW_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2111, 1, 'Премикс для свиней 0,5 %: лизин и треонин', 'Премикс для свиней 0,5 %: лизин и треонин') matching (RAW_ID, LANG_ID);
update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values (2111, 2, 'Pig premix 0.5 %: lysine and threonine', 'Pig premix 0.5 %: lysine and threonine') matching (RAW_ID, LANG_ID);
update or insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID, KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) values (2111, 300, 5, 211100, null, null, null, 'ПМ-2', null, null, 'Премикс для свиней 0,5 %: лизин и треонин', null, null, null, null) matching (RAW_ID);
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

/* price-list change flags of recipes and programmes, the recipe list of archives and pickers */
/* Price lists changed since a recipe or a feed programme last looked at */
/* them: a row names the recipe (or programme) and the price list. The */
/* triggers of the price-list rows and their nutrient values write them */
/* for every stored recipe whose lines take that raw material from that */
/* list, and every programme holding such a recipe or listing the raw on */
/* its own list. The editor reads them to warn, and deletes them. */
create table RCP_PRICE_LIST_CHANGE_FLAG (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  HOT_RAW_LIST_ID ID references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade,
  constraint PK_RCP_PRICE_LIST_CHANGE_FLAG primary key (RCP_ID, HOT_RAW_LIST_ID)
);
create table FEED_PRG_PRICE_LIST_CHANGE_FLAG (
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  HOT_RAW_LIST_ID ID references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade,
  constraint PK_FEED_PRG_PRICE_LIST_FLAG primary key (FEED_PRG_ID, HOT_RAW_LIST_ID)
);
/* The lines of a price list and raw are found at once. */
create index IX_RCPREP_HOT_RAW_LIST on RCPREP (HOT_RAW_LIST_ID, RAW_ID);

set term ^ ;
/* The raw material of the price list changed: flag its recipes and programmes. */
create or alter procedure SP_FLAG_PRICE_LIST_CHANGE (HOT_RAW_LIST_ID integer, RAW_ID integer)
as
begin
  if (HOT_RAW_LIST_ID is null or RAW_ID is null) then
    exit;
  merge into RCP_PRICE_LIST_CHANGE_FLAG f
    using (select distinct r.RCP_ID from RCPREP r
           where r.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID and r.RAW_ID = :RAW_ID) s
    on f.RCP_ID = s.RCP_ID and f.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
    when not matched then insert (RCP_ID, HOT_RAW_LIST_ID) values (s.RCP_ID, :HOT_RAW_LIST_ID);
  merge into FEED_PRG_PRICE_LIST_CHANGE_FLAG f
    using (select p.FEED_PRG_ID from FEED_PRG_RCP p
           where exists (select 1 from RCPREP r where r.RCP_ID = p.RCP_ID
                         and r.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID and r.RAW_ID = :RAW_ID)
           union
           select l.FEED_PRG_ID from FEED_PRG_LIST l
           where l.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
             and exists (select 1 from FEED_PRG_RAW_LIST w where w.FEED_PRG_ID = l.FEED_PRG_ID and w.RAW_ID = :RAW_ID)) s
    on f.FEED_PRG_ID = s.FEED_PRG_ID and f.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
    when not matched then insert (FEED_PRG_ID, HOT_RAW_LIST_ID) values (s.FEED_PRG_ID, :HOT_RAW_LIST_ID);
end^

/* A row that comes, goes or changes its price, currency or way of valuing. */
create or alter trigger HOT_RAW_LIST_AIUD_CHANGE_FLAG for HOT_RAW_LIST active after insert or update or delete position 10 as
begin
  if (inserting) then
    execute procedure SP_FLAG_PRICE_LIST_CHANGE new.HOT_RAW_LIST_ID, new.RAW_ID;
  else if (deleting) then
    execute procedure SP_FLAG_PRICE_LIST_CHANGE old.HOT_RAW_LIST_ID, old.RAW_ID;
  else if (new.PRICE is distinct from old.PRICE or new.CURRENCY_PRICE is distinct from old.CURRENCY_PRICE
           or new.CURRENCY_ID is distinct from old.CURRENCY_ID or new.QLT_BY_DM is distinct from old.QLT_BY_DM
           or new.HOT_RAW_LIST_ID is distinct from old.HOT_RAW_LIST_ID or new.RAW_ID is distinct from old.RAW_ID) then
  begin
    execute procedure SP_FLAG_PRICE_LIST_CHANGE old.HOT_RAW_LIST_ID, old.RAW_ID;
    if (new.HOT_RAW_LIST_ID is distinct from old.HOT_RAW_LIST_ID or new.RAW_ID is distinct from old.RAW_ID) then
      execute procedure SP_FLAG_PRICE_LIST_CHANGE new.HOT_RAW_LIST_ID, new.RAW_ID;
  end
end^

/* A nutrient value of a row that comes, goes or changes. */
create or alter trigger HOT_RAW_QLT_AIUD_CHANGE_FLAG for HOT_RAW_QLT active after insert or update or delete position 10 as
declare variable LIST_ID integer;
declare variable RAW integer;
begin
  if (updating) then
    if (new.QLT_VAL is not distinct from old.QLT_VAL and new.VALUE_IN_DM is not distinct from old.VALUE_IN_DM
        and new.HOT_RAW_ID is not distinct from old.HOT_RAW_ID) then
      exit;
  for select HOT_RAW_LIST_ID, RAW_ID from HOT_RAW_LIST where HOT_RAW_ID = coalesce(new.HOT_RAW_ID, old.HOT_RAW_ID)
    into :LIST_ID, :RAW do
    execute procedure SP_FLAG_PRICE_LIST_CHANGE :LIST_ID, :RAW;
end^
set term ; ^

/* The archived recipes of a document type made in a period, in the order */
/* of their numbers, for the archives and the recipe pickers of the editors. */
/* DGROUP_ID: the folder whose tree is listed, null or 1 for every folder. */
/* FETCHING_LIMIT 1 stops at the setting FetchingLimit (0: no limit) and */
/* marks the last row with LIMIT_EXCEEDED 1 when rows were left over. */
/* Each row is sent once the next one is read (the R_ variables hold it), */
/* so one row past the limit is read and tells that the list was cut. */
set term ^ ;
create or alter procedure SP_SEL_RCP_LIST (DOC_TYPE_ID integer, DATE_N timestamp, DATE_K timestamp,
  DGROUP_ID integer = null, FETCHING_LIMIT smallint = 0)
returns (RCP_ID integer, PROD_ID integer, DOC_NUM integer, CDATE timestamp, MDATE timestamp, STRNUM varchar(64),
  KPROD varchar(64), PROD_NAME varchar(255), CLIENT_ID integer, CLIENT_NAME varchar(32), PROD_PRICE double precision,
  QNT double precision, COMMENT varchar(1000), DOC_GROUP_ID integer, PRODTYPE_ID integer, BST_ID integer, RSL_ID integer,
  EXTERNAL_ID varchar(64), PRMX_CONC double precision, LIMIT_EXCEEDED smallint)
as
declare variable MAX_ROWS integer;
declare variable FETCH_ROWS integer;
declare variable N integer;
declare variable ALL_FOLDERS smallint;
declare variable R_RCP_ID integer;
declare variable R_PROD_ID integer;
declare variable R_DOC_NUM integer;
declare variable R_CDATE timestamp;
declare variable R_MDATE timestamp;
declare variable R_STRNUM varchar(64);
declare variable R_KPROD varchar(64);
declare variable R_PROD_NAME varchar(255);
declare variable R_CLIENT_ID integer;
declare variable R_CLIENT_NAME varchar(32);
declare variable R_PROD_PRICE double precision;
declare variable R_QNT double precision;
declare variable R_COMMENT varchar(1000);
declare variable R_DOC_GROUP_ID integer;
declare variable R_PRODTYPE_ID integer;
declare variable R_BST_ID integer;
declare variable R_RSL_ID integer;
declare variable R_EXTERNAL_ID varchar(64);
declare variable R_PRMX_CONC double precision;
begin
  ALL_FOLDERS = iif(DGROUP_ID is null or DGROUP_ID = 1, 1, 0);
  MAX_ROWS = 0;
  if (FETCHING_LIMIT = 1) then
    select coalesce(max(cast(V_VAL as integer)), 0) from CFG
      where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
      into :MAX_ROWS;
  FETCH_ROWS = iif(MAX_ROWS > 0 and MAX_ROWS < 2147483647, MAX_ROWS + 1, 2147483647);
  N = 0;
  LIMIT_EXCEEDED = 0;
  for select d.DOC_ID, l.PROD_ID, d.DOC_NUM, d.CDATE, d.MDATE, d.STRNUM, p.KPROD, r.RAW_NAME, d.CLIENT_ID, c.CLIENT_NAME,
        l.PROD_PRICE, l.QNT, d.COMMENT, d.DOC_GROUP_ID, l.PRODTYPE_ID, l.BST_ID, l.RSL_ID, l.EXTERNAL_ID, l.PRMX_CONC
      from DOC_DCT d
      join RCPLIST l on l.RCP_ID = d.DOC_ID
      left join PROD_DICT p on p.RAW_ID = l.PROD_ID
      left join V_RAW_DICT r on r.RAW_ID = l.PROD_ID
      left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
      where d.DOC_TYPE_ID = :DOC_TYPE_ID
        and (:DATE_N is null or cast(d.CDATE as date) >= cast(:DATE_N as date))
        and (:DATE_K is null or cast(d.CDATE as date) <= cast(:DATE_K as date))
        and (:ALL_FOLDERS = 1 or d.DOC_GROUP_ID in (select g.DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:DGROUP_ID, 0) g))
      order by d.DOC_NUM, d.DOC_ID
      rows :FETCH_ROWS
      into :R_RCP_ID, :R_PROD_ID, :R_DOC_NUM, :R_CDATE, :R_MDATE, :R_STRNUM, :R_KPROD, :R_PROD_NAME, :R_CLIENT_ID,
        :R_CLIENT_NAME, :R_PROD_PRICE, :R_QNT, :R_COMMENT, :R_DOC_GROUP_ID, :R_PRODTYPE_ID, :R_BST_ID, :R_RSL_ID,
        :R_EXTERNAL_ID, :R_PRMX_CONC do
  begin
    if (MAX_ROWS > 0 and N = MAX_ROWS) then
    begin
      LIMIT_EXCEEDED = 1;
      suspend;
      exit;
    end
    if (N > 0) then
      suspend;
    N = N + 1;
    RCP_ID = R_RCP_ID; PROD_ID = R_PROD_ID; DOC_NUM = R_DOC_NUM; CDATE = R_CDATE; MDATE = R_MDATE; STRNUM = R_STRNUM;
    KPROD = R_KPROD; PROD_NAME = R_PROD_NAME; CLIENT_ID = R_CLIENT_ID; CLIENT_NAME = R_CLIENT_NAME;
    PROD_PRICE = R_PROD_PRICE; QNT = R_QNT; COMMENT = R_COMMENT; DOC_GROUP_ID = R_DOC_GROUP_ID;
    PRODTYPE_ID = R_PRODTYPE_ID; BST_ID = R_BST_ID; RSL_ID = R_RSL_ID; EXTERNAL_ID = R_EXTERNAL_ID;
    PRMX_CONC = R_PRMX_CONC;
  end
  if (N > 0) then
    suspend;
end^
set term ; ^

-- recipe archive marks
-- Recipe archive marks: the recipes each program user has marked in an
-- archive, kept between sessions. A row written without a user belongs to
-- the program user signed in on the connection (-1 without logins).
create table SEL_RCPLIST (
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DOC_TYPE_ID INT_WNULL,
  USER_ID integer not null,
  constraint PK_SEL_RCPLIST primary key (RCP_ID, USER_ID)
);
set term ^ ;
create or alter trigger SEL_RCPLIST_BI for SEL_RCPLIST active before insert position 0 as
begin
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
set term ; ^
-- The archive lists the recipes of a folder created in a period.
create index IX_DOC_DCT_TYPE_CDATE on DOC_DCT (DOC_TYPE_ID, CDATE);

-- feed programme numbers
-- A feed programme's number and date, by which the archives name the
-- programme a recipe belongs to.
alter table FEED_PRG_LIST add FEED_PRG_NUM INT_WNULL, add FEED_PRG_DATE timestamp;

-- value namings of the selling-price sheets
/* The names of the cost items of the selling-price sheets: a sheet row */
/* keeps the key of its name (OAVN_ID) and shows the name of the language */
/* in use. Names shipped with the database have positive keys, names users */
/* make negative ones (OVP_ALG_VAL_NAMING_GEN). The view is writable: a name */
/* written through it is stored for the data language. */
create generator OVP_ALG_VAL_NAMING_GEN;
create table OVP_ALG_VAL_NAMING (
  OAVN_ID ID primary key,
  GUID char(36)
);
create table OVP_ALG_VAL_NAMING_LNG (
  OAVN_ID ID references OVP_ALG_VAL_NAMING (OAVN_ID) on delete cascade,
  LANG_ID ID,
  NAMING varchar(64),
  constraint PK_OVP_ALG_VAL_NAMING_LNG primary key (OAVN_ID, LANG_ID)
);
create view V_OVP_ALG_VAL_NAMING (OAVN_ID, OAVN_NAME) as
  select n.OAVN_ID, coalesce(l.NAMING, d.NAMING, b.NAMING)
  from OVP_ALG_VAL_NAMING n
  left join OVP_ALG_VAL_NAMING_LNG l on l.OAVN_ID = n.OAVN_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join OVP_ALG_VAL_NAMING_LNG d on d.OAVN_ID = n.OAVN_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join OVP_ALG_VAL_NAMING_LNG b on b.OAVN_ID = n.OAVN_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_OVP_ALG_VAL_NAMING_BI for V_OVP_ALG_VAL_NAMING before insert as
begin
  insert into OVP_ALG_VAL_NAMING (OAVN_ID) values (new.OAVN_ID);
  insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (new.OAVN_ID, F_DATA_LANG_ID(), new.OAVN_NAME);
end^
create trigger V_OVP_ALG_VAL_NAMING_BU for V_OVP_ALG_VAL_NAMING before update as
begin
  if (new.OAVN_NAME is distinct from old.OAVN_NAME) then
    update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING)
      values (old.OAVN_ID, F_DATA_LANG_ID(), new.OAVN_NAME) matching (OAVN_ID, LANG_ID);
end^
create trigger V_OVP_ALG_VAL_NAMING_BD for V_OVP_ALG_VAL_NAMING before delete as
begin
  delete from OVP_ALG_VAL_NAMING where OAVN_ID = old.OAVN_ID;
end^
set term ; ^
/* The delivered names of the cost items. Written so that the upgrade can */
/* run them again, the generator raised past their keys. */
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
-- ration equation-system keys
create generator RACION_SCRIPT_EQ_SYS_GEN;

-- recipe archive folder lists
/* The archive lists the recipes of a folder tree: from the folders to their recipes. */
create index IX_DOC_DCT_GROUP on DOC_DCT (DOC_GROUP_ID);
/* The archived recipes of a document type made in a period, in the order */
/* of their numbers, for the archives and the recipe pickers of the editors. */
/* DGROUP_ID: the folder whose tree is listed, null or 1 for every folder. */
/* FETCHING_LIMIT 1 stops at the setting FetchingLimit (0: no limit) and */
/* marks the last row with LIMIT_EXCEEDED 1 when rows were left over: at the */
/* limit one row more is fetched (into variables of its own) to tell. */
/* The tree of the folder (SP_SEL_DOC_GROUPS, each folder once) is joined */
/* to its recipes, every folder or one tree: one of the two halves of the union reads. */
/* Only the keys are sorted: the list then reads each document's and recipe's */
/* row once, in that order (the sorted keys drive the left joins), and keeps */
/* the documents that are recipes. */
/* The product's name is that of the data language, else of the default */
/* language, else of language 1 (as V_RAW_DICT names it): the languages are */
/* read once, and a name is looked up in the next language only when the */
/* last had none. */
/* The period takes whole days, from the start of the first to the end of the last. */
/* The recipe's month and supplementary numbers and its calculation state come */
/* with the row the list reads, so an archive needs no second look at RCPLIST. */
set term ^ ;
create or alter procedure SP_SEL_RCP_LIST (DOC_TYPE_ID integer, DATE_N timestamp, DATE_K timestamp,
  DGROUP_ID integer = null, FETCHING_LIMIT smallint = 0)
returns (RCP_ID integer, PROD_ID integer, DOC_NUM integer, CDATE timestamp, MDATE timestamp, STRNUM varchar(64),
  KPROD varchar(64), PROD_NAME varchar(255), CLIENT_ID integer, CLIENT_NAME varchar(32), PROD_PRICE double precision,
  QNT double precision, COMMENT varchar(1000), DOC_GROUP_ID integer, PRODTYPE_ID integer, BST_ID integer, RSL_ID integer,
  EXTERNAL_ID varchar(64), PRMX_CONC double precision, LIMIT_EXCEEDED smallint, MONTH_NUMBER integer,
  SUPP_NUMBER varchar(64), CALC_STATE integer)
as
declare variable MAX_ROWS integer;
declare variable N integer;
declare variable ALL_FOLDERS smallint;
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
declare variable ROOT_ID integer;
declare variable LANG_ID integer;
declare variable DEFAULT_LANG_ID integer;
declare variable NEXT_RCP_ID integer;
declare variable NEXT_PROD_ID integer;
declare variable NEXT_DOC_NUM integer;
declare variable NEXT_CDATE timestamp;
declare variable NEXT_MDATE timestamp;
declare variable NEXT_STRNUM varchar(64);
declare variable NEXT_KPROD varchar(64);
declare variable NEXT_PROD_NAME varchar(255);
declare variable NEXT_CLIENT_ID integer;
declare variable NEXT_CLIENT_NAME varchar(32);
declare variable NEXT_PROD_PRICE double precision;
declare variable NEXT_QNT double precision;
declare variable NEXT_COMMENT varchar(1000);
declare variable NEXT_DOC_GROUP_ID integer;
declare variable NEXT_PRODTYPE_ID integer;
declare variable NEXT_BST_ID integer;
declare variable NEXT_RSL_ID integer;
declare variable NEXT_EXTERNAL_ID varchar(64);
declare variable NEXT_PRMX_CONC double precision;
declare variable NEXT_MONTH_NUMBER integer;
declare variable NEXT_SUPP_NUMBER varchar(64);
declare variable NEXT_CALC_STATE integer;
declare variable LIST cursor for (
  select k.DOC_ID, l.PROD_ID, d.DOC_NUM, d.CDATE, d.MDATE, d.STRNUM, p.KPROD,
      coalesce((select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = :LANG_ID),
        (select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = :DEFAULT_LANG_ID),
        (select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = 1)) as PROD_NAME,
      d.CLIENT_ID, c.CLIENT_NAME, l.PROD_PRICE, l.QNT, d.COMMENT, d.DOC_GROUP_ID, l.PRODTYPE_ID, l.BST_ID, l.RSL_ID,
      l.EXTERNAL_ID, l.PRMX_CONC, l.MONTH_NUMBER, l.SUPP_NUMBER, l.CALC_STATE
    from (select d.DOC_ID, d.DOC_NUM
        from DOC_DCT d
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 1, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      union all
      select d.DOC_ID, d.DOC_NUM
        from (select distinct DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:ROOT_ID, 0)) g
        join DOC_DCT d on d.DOC_GROUP_ID = g.DOC_GROUP_ID
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 0, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      order by 2, 1) k
    left join DOC_DCT d on d.DOC_ID = k.DOC_ID
    left join RCPLIST l on l.RCP_ID = k.DOC_ID
    left join PROD_DICT p on p.RAW_ID = l.PROD_ID
    left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
    where l.RCP_ID is not null);
begin
  LANG_ID = F_DATA_LANG_ID();
  DEFAULT_LANG_ID = F_DEFAULT_DATA_LANG_ID();
  ALL_FOLDERS = iif(DGROUP_ID is null or DGROUP_ID = 1, 1, 0);
  ROOT_ID = null;
  if (ALL_FOLDERS = 0) then
    select DOC_GROUP_ID from DOC_GROUPS where DOC_GROUP_ID = :DGROUP_ID into :ROOT_ID;
  DAY_N = cast(cast(DATE_N as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(DATE_K as date) as timestamp));
  MAX_ROWS = 0;
  if (FETCHING_LIMIT = 1) then
    select coalesce(max(cast(V_VAL as integer)), 0) from CFG
      where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
      into :MAX_ROWS;
  N = 0;
  LIMIT_EXCEEDED = 0;
  open LIST;
  fetch LIST into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
    :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC,
    :MONTH_NUMBER, :SUPP_NUMBER, :CALC_STATE;
  while (row_count > 0) do
  begin
    N = N + 1;
    if (N = MAX_ROWS) then
    begin
      fetch LIST into :NEXT_RCP_ID, :NEXT_PROD_ID, :NEXT_DOC_NUM, :NEXT_CDATE, :NEXT_MDATE, :NEXT_STRNUM, :NEXT_KPROD,
        :NEXT_PROD_NAME, :NEXT_CLIENT_ID, :NEXT_CLIENT_NAME, :NEXT_PROD_PRICE, :NEXT_QNT, :NEXT_COMMENT,
        :NEXT_DOC_GROUP_ID, :NEXT_PRODTYPE_ID, :NEXT_BST_ID, :NEXT_RSL_ID, :NEXT_EXTERNAL_ID, :NEXT_PRMX_CONC,
        :NEXT_MONTH_NUMBER, :NEXT_SUPP_NUMBER, :NEXT_CALC_STATE;
      LIMIT_EXCEEDED = iif(row_count > 0, 1, 0);
      suspend;
      leave;
    end
    suspend;
    fetch LIST into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
      :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC,
      :MONTH_NUMBER, :SUPP_NUMBER, :CALC_STATE;
  end
  close LIST;
end^
set term ; ^

/* The demo premixes are dosed to hundredths of a percent, as the other demo raw materials. */
update RAW_DICT_RAW set ROUND_DIGITS = 2 where RAW_ID in (2030, 2031, 2032, 2033);

/* Feed programmes: header, recipes in order, raw list with limits, values of the programme raws */
create generator FEED_PRG_RCP_GEN;

alter table FEED_PRG_LIST
  add SEL INT_WNULL,
  add DESCRIPTION varchar(1024),
  add CLIENT_ID INT_WNULL,
  add ECONOMIC blob sub_type 0,
  add ECONOMIC_TYPE INT_WNULL,
  add FP_CMP_MODE INT_WNULL,
  add ENTERPRISE_ID INT_WNULL,
  add RAW_DISPLAY_MODE INT_WNULL,
  add APPLY_OVP_DATA_FOR_ALL_RCPS INT_WNULL,
  add LAST_EDITOR varchar(64),
  add GUID varchar(36),
  add BASED_ON INT_WNULL,
  add FEED_PRG_MDATE timestamp,
  add RSL_ID INT_WNULL;
create index IX_FEED_PRG_LIST_GROUP on FEED_PRG_LIST (FP_GROUP_ID);

alter table FEED_PRG_RCP
  add FP_RCP_ID INT_WNULL,
  add SEQUENCE_ID INT_WNULL;
create unique index UX_FEED_PRG_RCP_KEY on FEED_PRG_RCP (FP_RCP_ID);
create index IX_FEED_PRG_RCP_RCP on FEED_PRG_RCP (RCP_ID);

alter table FEED_PRG_RAW_LIST
  add RAW_MIN double precision,
  add RAW_MAX double precision,
  add PRICE_DELTA_MIN double precision,
  add PRICE_DELTA_MAX double precision,
  add SHADOW_PRICE double precision,
  add LIMIT_TYPE INT_WNULL;

create table FEED_PRG_RAW_QLT (
  FEED_PRG_RAW_LIST_ID ID references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  constraint PK_FEED_PRG_RAW_QLT primary key (FEED_PRG_RAW_LIST_ID, QLT_ID)
);
create table FEED_PRG_NESTED_INGRS (
  FEED_PRG_RAW_LIST_ID ID references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_FEED_PRG_NESTED_INGRS primary key (FEED_PRG_RAW_LIST_ID, NESTED_ING_ID)
);
alter table FEED_PRG_FMNT_AFF_RAW add constraint FK_FEED_PRG_FMNT_AFF_RAW_OWNER
  foreign key (FEED_PRG_RAW_LIST_ID) references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade;

set term ^ ;
-- The last editor of a programme is the program's user of the session (the
-- database user without one); the modification moment follows every change
-- unless the writer sets it (the exchange import keeps the package's).
-- The user's name is read by a statement of its own, so that the users'
-- tables do not depend on the trigger.
create trigger FEED_PRG_LIST_BIU for FEED_PRG_LIST active before insert or update position 0 as
  declare variable EDITOR varchar(64);
  declare variable USER_ID integer;
begin
  EDITOR = null;
  USER_ID = cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer);
  if (USER_ID is not null) then
  begin
    execute statement ('select first 1 USER_NAME from USERS where USER_ID = ?') (USER_ID) into :EDITOR;
    when any do
      EDITOR = null;
  end
  new.LAST_EDITOR = coalesce(EDITOR, current_user);
  if (inserting) then
    new.FEED_PRG_MDATE = coalesce(new.FEED_PRG_MDATE, current_timestamp);
  else if (new.FEED_PRG_MDATE is not distinct from old.FEED_PRG_MDATE) then
    new.FEED_PRG_MDATE = current_timestamp;
end^
set term ; ^

/* Exchange packages: the export log and the synonyms of imported objects' GUIDs */
create generator EXPORT_LOG_GEN;
create table EXPORT_LOG (
  LOG_ID ID primary key,
  EXPORT_TYPE varchar(32),
  EXPORT_DATETIME timestamp,
  FILENAME varchar(255),
  PB_USER varchar(64),
  WIN_USER varchar(256),
  MACHINE_NAME varchar(256)
);
create table OBJECT_SYNONYMS (
  EXTERNAL_GUID char(36) not null primary key,
  INTERNAL_GUID char(36)
);

/* Feed-programme templates: phases with ration-parameter values, their group tree, the parameters of the animal kinds */
/* Feed-programme templates: the phases of the life of an animal (each for one */
/* animal kind and one product) with the values of ration parameters per */
/* phase, filed in a group tree of their own whose root is group 1. A new */
/* programme is made from a template, one recipe per phase. What hangs on */
/* a template (its phases, their values) goes with it. Which parameters */
/* belong to which animal kinds is kept beside the parameters, and a kind has */
/* the parameters of its ancestors. */
create generator FEED_PRG_TEMPLATE_GEN;
create generator FEED_PRG_TPL_GROUPS_GEN;
create generator FEED_PRG_TPL_ITEM_GEN;

create table FEED_PRG_TPL_GROUPS (
  FPTG_ID ID primary key,
  FPTG_PARENT_ID INT_WNULL references FEED_PRG_TPL_GROUPS (FPTG_ID) on delete cascade,
  SEQUENCE_ID INT_WNULL,
  FPTG_NAME varchar(64) not null,
  FPTG_NAME_RPT varchar(64)
);
create view V_FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME, FPTG_NAME_RPT) as
  select FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME, FPTG_NAME_RPT from FEED_PRG_TPL_GROUPS;

create table FEED_PRG_TEMPLATE (
  FPT_ID ID primary key,
  FPTG_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  BST_ID INT_WNULL,
  FPCM_ID INT_WNULL,
  FPT_NAME varchar(48) not null,
  FPT_NAME_RPT varchar(48)
);
create view V_FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT) as
  select FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT from FEED_PRG_TEMPLATE;

create table FEED_PRG_TPL_ITEM (
  FPTI_ID ID primary key,
  FPT_ID ID references FEED_PRG_TEMPLATE (FPT_ID) on delete cascade,
  BST_ID INT_WNULL,
  PROD_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  FPTI_NAME varchar(48) not null,
  FPTI_NAME_RPT varchar(48)
);
create index IX_FEED_PRG_TPL_ITEM_TPL on FEED_PRG_TPL_ITEM (FPT_ID);
create view V_FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) as
  select FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT from FEED_PRG_TPL_ITEM;

create table FEED_PRG_TPL_ITM_ROW (
  FPTI_ID ID references FEED_PRG_TPL_ITEM (FPTI_ID) on delete cascade,
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  VAL double precision,
  constraint PK_FEED_PRG_TPL_ITM_ROW primary key (FPTI_ID, RACION_PARAM_ID)
);

create table RACION_PARAMS_BEAST (
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_RACION_PARAMS_BEAST primary key (RACION_PARAM_ID, BST_ID)
);

set term ^ ;
/* 1 when KIND is ANCESTOR or lies below it in the kind tree, else 0. */
create function IS_BEAST_INHERITED_FROM (ANCESTOR integer, KIND integer) returns smallint as
  declare variable CURRENT_KIND integer;
  declare variable STEPS integer = 0;
begin
  CURRENT_KIND = KIND;
  while (CURRENT_KIND is not null and STEPS < 64) do
  begin
    if (CURRENT_KIND = ANCESTOR) then
      return 1;
    CURRENT_KIND = (select PARENT from BEAST where BST_ID = :CURRENT_KIND);
    STEPS = STEPS + 1;
  end
  return 0;
end^
set term ; ^

/* The parameters of the animal kinds (a kind has those of its ancestors), */
/* the root of the template groups, and the two templates the program comes */
/* with: the broiler road of one flock batch (the demo starter, grower and */
/* finisher) and the lactation stages of a dairy herd (rations of the */
/* ration product 101 from the demo feeds, their requirements by the */
/* factorial norms of equation system 1). Values are typical figures, for illustration only. */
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

update or insert into FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT) values (1, 2, 10, 25, 1, 'Бройлеры: старт, рост, финиш', 'Бройлеры') matching (FPT_ID);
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
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 8, 36) matching (FPTI_ID, RACION_PARAM_ID);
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
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 10, 250) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 14, 2) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 18, 1) matching (FPTI_ID, RACION_PARAM_ID);

set generator FEED_PRG_TEMPLATE_GEN to 100;
set generator FEED_PRG_TPL_GROUPS_GEN to 100;
set generator FEED_PRG_TPL_ITEM_GEN to 100;
/* Feed-programme folders and the programme list of the programme archives */
create table FEED_PRG_GROUPS (
  FP_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  FP_GROUP_NAME varchar(100),
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create view V_FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID, GUID) as
  select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID, GUID from FEED_PRG_GROUPS;
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (2, null, 'Кормовые программы', 2) matching (FP_GROUP_ID);
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (3, null, 'Программы кормления КРС', 3) matching (FP_GROUP_ID);
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (4, null, 'Программы премиксов', 4) matching (FP_GROUP_ID);
update FEED_PRG_LIST set FP_GROUP_ID = 1 + coalesce(FEED_PRG_TYPE, 1)
  where FP_GROUP_ID is null or FP_GROUP_ID not in (select FP_GROUP_ID from FEED_PRG_GROUPS);

set term ^ ;
execute block as
begin
  if (gen_id(FEED_PRG_GROUPS_GEN, 0) < 10) then
    execute statement 'set generator FEED_PRG_GROUPS_GEN to 10';
end^

create or alter procedure SP_SEL_FP_GROUPS (ROOT_ID integer, LVL integer = 0)
returns (FP_GROUP_ID integer, PARENT integer, FP_GROUP_NAME varchar(100), SEQUENCE_ID integer)
as
declare variable CHILD_ID integer;
begin
  for select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID from FEED_PRG_GROUPS where FP_GROUP_ID = :ROOT_ID
    into :FP_GROUP_ID, :PARENT, :FP_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  if (LVL < 100) then
    for select FP_GROUP_ID from FEED_PRG_GROUPS where PARENT = :ROOT_ID and FP_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, FP_GROUP_ID
      into :CHILD_ID do
      for select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID from SP_SEL_FP_GROUPS(:CHILD_ID, :LVL + 1)
        into :FP_GROUP_ID, :PARENT, :FP_GROUP_NAME, :SEQUENCE_ID do
        suspend;
end^

create or alter procedure SP_SEL_FEED_PRG_LIST (DGROUP_ID integer, FEED_PRG_TYPE integer, SDATE timestamp,
  FDATE timestamp, RACION boolean = false)
returns (SEL integer, FEED_PRG_NUM integer, FEED_PRG_ID integer, FEED_PRG_NAME varchar(128),
  FEED_PRG_DATE timestamp, FEED_PRG_TYPE_OUT integer, DESCRIPTION varchar(255), FP_GROUP_ID integer,
  HOTRAWLISTID integer, CLIENT_NAME varchar(32), SUM_QNT double precision, SUM_PRICE double precision,
  AVG_WEIGHT double precision, LAST_EDITOR varchar(158), FEED_PRG_MDATE timestamp, RSL_ID integer,
  RSL_NAME varchar(48), LIMIT_EXCEEDED smallint)
as
declare variable MAX_ROWS integer;
declare variable N integer;
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
declare variable TOTAL integer;
begin
  DAY_N = cast(cast(SDATE as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(FDATE as date) as timestamp));
  select coalesce(max(cast(V_VAL as integer)), 0) from CFG
    where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
    into :MAX_ROWS;
  TOTAL = 0;
  if (MAX_ROWS > 0) then
    select count(*) from (select distinct FP_GROUP_ID from SP_SEL_FP_GROUPS(:DGROUP_ID, 0)) g
      join FEED_PRG_LIST p on p.FP_GROUP_ID = g.FP_GROUP_ID
      where p.FEED_PRG_TYPE = :FEED_PRG_TYPE
        and coalesce(p.FEED_PRG_DATE, p.CDATE) >= :DAY_N and coalesce(p.FEED_PRG_DATE, p.CDATE) < :DAY_AFTER_K
      into :TOTAL;
  N = 0;
  LIMIT_EXCEEDED = 0;
  for select coalesce(p.SEL, 0), p.FEED_PRG_NUM, p.FEED_PRG_ID, substring(p.FEED_PRG_NAME from 1 for 128),
      coalesce(p.FEED_PRG_DATE, p.CDATE), p.FEED_PRG_TYPE, substring(p.DESCRIPTION from 1 for 255), p.FP_GROUP_ID,
      p.HOT_RAW_LIST_ID, c.CLIENT_NAME, p.LAST_EDITOR, p.FEED_PRG_MDATE, coalesce(p.RSL_ID, 0), st.NAME,
      (select sum(l.QNT) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID where f.FEED_PRG_ID = p.FEED_PRG_ID),
      (select sum(l.QNT * l.PROD_PRICE) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID
        where f.FEED_PRG_ID = p.FEED_PRG_ID)
    from (select distinct FP_GROUP_ID from SP_SEL_FP_GROUPS(:DGROUP_ID, 0)) g
    join FEED_PRG_LIST p on p.FP_GROUP_ID = g.FP_GROUP_ID
    left join CLIENTS_DICT c on c.CLIENT_ID = p.CLIENT_ID
    left join V_RCPSTATUSLIST st on st.RSL_ID = coalesce(p.RSL_ID, 0)
    where p.FEED_PRG_TYPE = :FEED_PRG_TYPE
      and coalesce(p.FEED_PRG_DATE, p.CDATE) >= :DAY_N and coalesce(p.FEED_PRG_DATE, p.CDATE) < :DAY_AFTER_K
    order by p.FEED_PRG_NUM, p.FEED_PRG_ID
    into :SEL, :FEED_PRG_NUM, :FEED_PRG_ID, :FEED_PRG_NAME, :FEED_PRG_DATE, :FEED_PRG_TYPE_OUT, :DESCRIPTION,
      :FP_GROUP_ID, :HOTRAWLISTID, :CLIENT_NAME, :LAST_EDITOR, :FEED_PRG_MDATE, :RSL_ID, :RSL_NAME, :SUM_QNT,
      :SUM_PRICE do
  begin
    N = N + 1;
    if (MAX_ROWS > 0 and N = MAX_ROWS and TOTAL > MAX_ROWS) then
      LIMIT_EXCEEDED = 1;
    AVG_WEIGHT = iif(coalesce(SUM_QNT, 0) = 0, 0, SUM_PRICE / SUM_QNT);
    suspend;
    if (LIMIT_EXCEEDED = 1) then
      leave;
  end
end^
set term ; ^

/* The raw-material consumption reports of the archives */
set term ^ ;
create or alter procedure SP_REPORT_LINES (ISSUE integer, SINGLERAWOUTPUT integer)
returns (RCP_ID integer, PROD_ID integer, RAW_ID integer, RAW_NAME varchar(255), EXTERNAL_ID varchar(64),
  PRICE double precision, QNT double precision, QNT_WLOST double precision, COST double precision)
as
begin
  for select l.RCP_ID, l.PROD_ID, r.RAW_ID,
      coalesce(iif(r.DOC_ID is not null, (select STRNUM from DOC_DCT where DOC_ID = r.DOC_ID), null), v.RAW_NAME),
      v.EXTERNAL_ID, coalesce(r.RAW_PRICE, 0),
      coalesce(l.QNT, 0) * r.RAW_PERCENT / 100,
      coalesce(l.QNT, 0) * r.RAW_PERCENT / 100 * coalesce(nullif(r.COEFF_LOST, 0), 1)
    from TTBL_IDLIST t
    join RCPLIST l on l.RCP_ID = t.DID
    join RCPREP r on r.RCP_ID = l.RCP_ID
    left join V_RAW_DICT v on v.RAW_ID = r.RAW_ID
    where t.ISSUE = :ISSUE and r.RAW_ID <> 100 and round(coalesce(r.RAW_PERCENT, 0), 6) <> 0
    into :RCP_ID, :PROD_ID, :RAW_ID, :RAW_NAME, :EXTERNAL_ID, :PRICE, :QNT, :QNT_WLOST do
  begin
    COST = QNT_WLOST * PRICE;
    if (SINGLERAWOUTPUT = 1) then
      PRICE = -1;
    suspend;
  end
end^

create or alter procedure SP_REPORT_OUT_RAW (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PRICE double precision, QNT double precision,
  QNT_WLOST double precision, COST double precision, EXTERNAL_ID varchar(64), IS_SUMMARY integer)
as
declare variable T_QNT double precision;
declare variable T_QNT_WLOST double precision;
declare variable T_COST double precision;
begin
  T_QNT = 0;
  T_QNT_WLOST = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), x.PRICE, sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST), max(x.EXTERNAL_ID)
    from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID, x.PRICE
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID, x.PRICE
    into :RAW_ID, :RAW_NAME, :PRICE, :QNT, :QNT_WLOST, :COST, :EXTERNAL_ID do
  begin
    QNT = round(QNT, DIGITS);
    QNT_WLOST = round(QNT_WLOST, DIGITS);
    if (PRICE = -1) then
      PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    T_QNT = T_QNT + QNT;
    T_QNT_WLOST = T_QNT_WLOST + QNT_WLOST;
    T_COST = T_COST + round(COST, 2);
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  EXTERNAL_ID = null;
  PRICE = null;
  QNT = T_QNT;
  QNT_WLOST = T_QNT_WLOST;
  COST = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^

create or alter procedure SP_REPORT_RAW_BY_RCP (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, RCP_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.RCP_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x
    group by x.RAW_ID, x.PRICE, x.RCP_ID
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    RCP_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST) from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

create or alter procedure SP_REPORT_RAW_BY_PROD (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, PROD_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.PROD_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x
    group by x.RAW_ID, x.PRICE, x.PROD_ID
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    PROD_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST) from SP_REPORT_LINES(:ISSUE, :SINGLERAWOUTPUT) x
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

create or alter procedure SP_REPORT_NORM_CALC (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PCT double precision, NORM_KG double precision,
  PRICE double precision, COST_PER_T double precision, IS_SUMMARY integer)
as
declare variable TOTAL double precision;
declare variable T_PCT double precision;
declare variable T_COST double precision;
declare variable QNT double precision;
declare variable QNT_WLOST double precision;
declare variable COST double precision;
begin
  select sum(coalesce(l.QNT, 0)) from TTBL_IDLIST t join RCPLIST l on l.RCP_ID = t.DID where t.ISSUE = :ISSUE
    into :TOTAL;
  if (coalesce(TOTAL, 0) = 0) then
    exit;
  T_PCT = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST)
    from SP_REPORT_LINES(:ISSUE, 1) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID
    into :RAW_ID, :RAW_NAME, :QNT, :QNT_WLOST, :COST do
  begin
    PCT = round(QNT / TOTAL * 100, DIGITS);
    NORM_KG = round(QNT_WLOST / TOTAL * 1000, DIGITS);
    PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    COST_PER_T = round(COST / TOTAL, 2);
    T_PCT = T_PCT + PCT;
    T_COST = T_COST + COST_PER_T;
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  PCT = T_PCT;
  NORM_KG = null;
  PRICE = null;
  COST_PER_T = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^
set term ; ^

/* Purchase planning: plan recipes, quantities, stock on hand and client requests per user */
create generator PRODUCTION_PLAN_GEN;
create generator PRODUCTION_PLAN_REM_RAW_GEN;
create generator PRODUCTION_PLAN_CLIENT_REQ_GEN;

create table SEL_PRODPLAN (
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DOC_TYPE_ID INT_WNULL,
  USER_ID integer not null,
  constraint PK_SEL_PRODPLAN primary key (RCP_ID, USER_ID)
);
create table PRODUCTION_PLAN (
  PRODUCTION_PLAN_ID ID primary key,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  XDATE date,
  QNT double precision,
  FACT_QNT double precision,
  USER_ID integer not null
);
create index IX_PRODUCTION_PLAN_USER on PRODUCTION_PLAN (USER_ID, RCP_ID);
create table PRODUCTION_PLAN_REM_RAW (
  PRODUCTION_PLAN_REM_RAW_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  INIT_QNT double precision,
  USER_ID integer not null,
  DOC_ID INT_WNULL,
  constraint CHK_PRODUCTION_PLAN_REM_RAW_QNT check (INIT_QNT >= 0)
);
create index IX_PRODUCTION_PLAN_REM_RAW_USER on PRODUCTION_PLAN_REM_RAW (USER_ID, RAW_ID);
create table PRODUCTION_PLAN_CLIENT_REQ (
  PRODUCTION_PLAN_CLIENT_REQ_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  CLIENT_ID ID references CLIENTS_DICT (CLIENT_ID) on delete cascade,
  QNT double precision,
  REQ_DATE date,
  USER_ID integer not null
);

set term ^ ;
create trigger SEL_PRODPLAN_BI for SEL_PRODPLAN active before insert position 0 as
begin
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_BI for PRODUCTION_PLAN active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_ID is null) then
    new.PRODUCTION_PLAN_ID = gen_id(PRODUCTION_PLAN_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_REM_RAW_BI for PRODUCTION_PLAN_REM_RAW active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_REM_RAW_ID is null) then
    new.PRODUCTION_PLAN_REM_RAW_ID = gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_CLIENT_REQ_BI for PRODUCTION_PLAN_CLIENT_REQ active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_CLIENT_REQ_ID is null) then
    new.PRODUCTION_PLAN_CLIENT_REQ_ID = gen_id(PRODUCTION_PLAN_CLIENT_REQ_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^

-- The recipes of a user's plan for a document type, with the stored total
-- of the period (the row without a date), the recipe's own quantity and,
-- for rations, the heads (parameter 15) and the days of feeding (16). A
-- recipe without a designation is named by its number, one without a
-- product type by its product.
create procedure SP_SEL_PRODUCTION_PLAN_LIST (A_DOC_TYPE integer, A_USER_ID integer)
returns (DOC_ID integer, COMMENT varchar(1000), PROD_TYPE_NAME varchar(255), STRNUM varchar(64), CLIENT_ID integer,
  CLIENT_NAME varchar(32), QNT double precision, RCPQNT double precision, HEAD_NUMBER double precision,
  DAYS_COUNT double precision)
as
begin
  for select d.DOC_ID, d.COMMENT, coalesce(pt.PRODTYPE_NAME, pr.RAW_NAME),
        coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))), d.CLIENT_ID, c.CLIENT_NAME, l.QNT,
        (select first 1 p.QNT from PRODUCTION_PLAN p
          where p.RCP_ID = d.DOC_ID and p.USER_ID = :A_USER_ID and p.XDATE is null),
        (select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 15),
        (select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 16)
      from SEL_PRODPLAN s
      join DOC_DCT d on d.DOC_ID = s.RCP_ID
      left join RCPLIST l on l.RCP_ID = d.DOC_ID
      left join PRODTYPES pt on pt.PRODTYPE_ID = coalesce(l.PRODTYPE_ID, d.PRODTYPE_ID)
      left join V_RAW_DICT pr on pr.RAW_ID = l.PROD_ID
      left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
      where s.USER_ID = :A_USER_ID and s.DOC_TYPE_ID = :A_DOC_TYPE
      order by d.DOC_NUM, d.DOC_ID
      into :DOC_ID, :COMMENT, :PROD_TYPE_NAME, :STRNUM, :CLIENT_ID, :CLIENT_NAME, :RCPQNT, :QNT, :HEAD_NUMBER,
        :DAYS_COUNT do
    suspend;
end^

-- The loss coefficient of a raw material in a recipe: the line's own, else
-- the raw material's, else 1 (a coefficient of 0 or below counts as none).
create procedure SP_GET_COEFF_LOST (A_RCP_ID integer, A_DOC_TYPE_ID integer, A_RAW_ID integer)
returns (COEFF double precision)
as
begin
  COEFF = null;
  select first 1 iif(rr.COEFF_LOST > 0, rr.COEFF_LOST, null) from RCPREP rr
    where rr.RCP_ID = :A_RCP_ID and rr.RAW_ID = :A_RAW_ID and coalesce(rr.RAW_PERCENT, 0) <> 0
    into :COEFF;
  if (COEFF is null) then
    select iif(r.COEFF_LOST > 0, r.COEFF_LOST, null) from RAW_DICT_RAW r where r.RAW_ID = :A_RAW_ID into :COEFF;
  COEFF = coalesce(COEFF, 1);
  suspend;
end^

-- The rows of the client reports of a plan: for each recipe of the list
-- (TTBL_IDLIST under A_ISSUE) and each of its raw materials the raw
-- material's quantity without losses, the recipe's planned quantity and the
-- day. A_MODE 0: the period totals (no day), 1: by day, client and recipe,
-- 2: by day and client (the recipes of a client summed, no recipe number).
create procedure SP_REPORT_PRODUCTION_PLAN (A_ISSUE integer, A_MODE integer)
returns (RAW_NAME varchar(255), CLIENT_NAME varchar(32), STRNUM varchar(64), QNT double precision,
  PROD_QNT double precision, XDATE date, RAW_ID integer, RCP_ID integer)
as
begin
  if (A_MODE = 0) then
    for select rd.RAW_NAME, c.CLIENT_NAME, d.STRNUM, rr.RAW_PERCENT * p.QNT / 100, p.QNT, null, rr.RAW_ID, d.DOC_ID
        from TTBL_IDLIST t
        join DOC_DCT d on d.DOC_ID = t.DID
        join PRODUCTION_PLAN p on p.RCP_ID = d.DOC_ID and p.XDATE is null
          and p.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)
        join RCPREP rr on rr.RCP_ID = d.DOC_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
        join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
        left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
        where t.ISSUE = :A_ISSUE
        order by rd.RAW_NAME, c.CLIENT_NAME, d.STRNUM
        into :RAW_NAME, :CLIENT_NAME, :STRNUM, :QNT, :PROD_QNT, :XDATE, :RAW_ID, :RCP_ID do
      suspend;
  else
    for select rd.RAW_NAME, c.CLIENT_NAME, iif(:A_MODE = 1, d.STRNUM, null), rr.RAW_PERCENT * p.QNT / 100, p.QNT,
          p.XDATE, rr.RAW_ID, d.DOC_ID
        from TTBL_IDLIST t
        join DOC_DCT d on d.DOC_ID = t.DID
        join PRODUCTION_PLAN p on p.RCP_ID = d.DOC_ID and p.XDATE is not null
          and p.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)
        join RCPREP rr on rr.RCP_ID = d.DOC_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
        join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
        left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
        where t.ISSUE = :A_ISSUE
        order by p.XDATE, c.CLIENT_NAME, rd.RAW_NAME, d.STRNUM
        into :RAW_NAME, :CLIENT_NAME, :STRNUM, :QNT, :PROD_QNT, :XDATE, :RAW_ID, :RCP_ID do
      suspend;
end^
set term ; ^

/* The production records of the storage accounting and the brigade report over them */
create generator QZW_RCP_MAKE_GEN;
create table "QZW Rcp Make" (
  ID ID primary key,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  XDATE date not null,
  QNT double precision,
  WGROUP_ID integer not null,
  UNIT_ID integer not null
);
create index IX_QZW_RCP_MAKE_BRIGADE on "QZW Rcp Make" (WGROUP_ID, XDATE);

set term ^ ;
create or alter procedure "sp_ReportRawByWg" (SDATE timestamp, EDATE timestamp, SEL_MODE integer)
returns (XDATE date, UNIT_ID integer, QNT double precision, IQNT double precision)
as
begin
  for select m.XDATE, m.UNIT_ID, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.XDATE, m.UNIT_ID
    into :XDATE, :UNIT_ID, :QNT do
  begin
    select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
      where m.WGROUP_ID = :SEL_MODE and m.UNIT_ID = :UNIT_ID and m.XDATE between :SDATE and :XDATE and m.QNT > 0
      into :IQNT;
    suspend;
  end
  UNIT_ID = 0;
  for select m.XDATE, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.XDATE
    into :XDATE, :QNT do
  begin
    select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
      where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :XDATE and m.QNT > 0
      into :IQNT;
    suspend;
  end
  XDATE = null;
  for select m.UNIT_ID, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.UNIT_ID
    into :UNIT_ID, :QNT do
  begin
    IQNT = QNT;
    suspend;
  end
  UNIT_ID = 0;
  select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    into :QNT;
  if (QNT is not null) then
  begin
    IQNT = QNT;
    suspend;
  end
end^
set term ; ^

/* Bird groups of a poultry farm and the building tree of its houses, and their procedures */
create generator BIRD_GROUPS_GEN;

create table BUILDINGS (
  BLD_ID ID primary key,
  NAME varchar(50),
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  BLD_TYPE_R INT_WNULL
);
create index IX_BUILDINGS_PARENT on BUILDINGS (PARENT);
create table BIRD_GROUPS (
  BIRD_ID ID primary key,
  BLD_ID INT_WNULL references BUILDINGS (BLD_ID),
  RAW_ID INT_WNULL references RAW_DICT (RAW_ID) on delete set null,
  RCP_ID INT_WNULL references DOC_DCT (DOC_ID) on delete set null,
  HEAD_COUNT integer default 0,
  EAT_VALUE double precision default 0,
  PARTY varchar(32),
  constraint CHK_BIRD_GROUPS_VALUES check (coalesce(HEAD_COUNT, 0) >= 0 and coalesce(EAT_VALUE, 0) >= 0)
);
create index IX_BIRD_GROUPS_BLD on BIRD_GROUPS (BLD_ID);

set term ^ ;
/* The level of a building: the root 0, each step down one more. */
create trigger BUILDINGS_BIU for BUILDINGS active before insert or update position 0 as
  declare variable PARENT_LEVEL integer;
begin
  if (new.BLD_ID = 1 or new.PARENT is null or new.PARENT = new.BLD_ID) then
    new.BLD_TYPE_R = 0;
  else begin
    select coalesce(BLD_TYPE_R, 0) from BUILDINGS where BLD_ID = new.PARENT into :PARENT_LEVEL;
    new.BLD_TYPE_R = coalesce(:PARENT_LEVEL, 0) + 1;
  end
end^
/* An empty batch text is kept as none. */
create trigger BIRD_GROUPS_BIU for BIRD_GROUPS active before insert or update position 0 as
begin
  if (new.BIRD_ID is null) then
    new.BIRD_ID = -gen_id(BIRD_GROUPS_GEN, 1);
  if (trim(new.PARTY) = '') then
    new.PARTY = null;
  new.HEAD_COUNT = coalesce(new.HEAD_COUNT, 0);
  new.EAT_VALUE = coalesce(new.EAT_VALUE, 0);
end^

/* The building ROOT_ID and every building below it, parents first. */
create procedure SP_SEL_BIRD_GROUPS (ROOT_ID integer, LVL integer)
returns (BLD_ID integer, PARENT integer, SEQUENCE_ID integer, NAME varchar(50), BLD_TYPE_R integer)
as
declare variable CHILD_ID integer;
begin
  for select BLD_ID, PARENT, SEQUENCE_ID, NAME, BLD_TYPE_R from BUILDINGS where BLD_ID = :ROOT_ID
    into :BLD_ID, :PARENT, :SEQUENCE_ID, :NAME, :BLD_TYPE_R do
    suspend;
  if (LVL < 100) then
    for select BLD_ID from BUILDINGS where PARENT = :ROOT_ID and BLD_ID <> :ROOT_ID order by SEQUENCE_ID, BLD_ID
      into :CHILD_ID do
      for select BLD_ID, PARENT, SEQUENCE_ID, NAME, BLD_TYPE_R from SP_SEL_BIRD_GROUPS(:CHILD_ID, :LVL + 1)
        into :BLD_ID, :PARENT, :SEQUENCE_ID, :NAME, :BLD_TYPE_R do
        suspend;
end^

/* Every bird group with the document of its recipe. */
create procedure SP_SEL_BIRDS
returns (BIRD_ID integer, BLD_ID integer, RAW_ID integer, RCP_ID integer, HEAD_COUNT integer,
  EAT_VALUE double precision, PARTY varchar(32), DOC_ID integer)
as
begin
  for select b.BIRD_ID, b.BLD_ID, b.RAW_ID, b.RCP_ID, b.HEAD_COUNT, b.EAT_VALUE, b.PARTY, d.DOC_ID
      from BIRD_GROUPS b
      left join DOC_DCT d on d.DOC_ID = b.RCP_ID
      left join BUILDINGS h on h.BLD_ID = b.BLD_ID
      order by h.SEQUENCE_ID, h.NAME, b.PARTY, b.BIRD_ID
      into :BIRD_ID, :BLD_ID, :RAW_ID, :RCP_ID, :HEAD_COUNT, :EAT_VALUE, :PARTY, :DOC_ID do
    suspend;
end^

/* The head count of the bird groups in the houses at or below a building. */
create procedure SP_BIRD_HEADS_BELOW (A_BLD_ID integer)
returns (SUMMA integer)
as
begin
  select coalesce(sum(b.HEAD_COUNT), 0) from SP_SEL_BIRD_GROUPS(:A_BLD_ID, 0) t
    join BIRD_GROUPS b on b.BLD_ID = t.BLD_ID
    into :SUMMA;
  suspend;
end^

/* The buildings directly under A_BLD_ID (the farm's sites under the root) */
/* with the heads they keep. */
create procedure SP_REPORT_BIRD_FEEDREQ_BLD (A_BLD_ID integer)
returns (NAME varchar(50), BLD_ID integer, SUMMA integer)
as
begin
  for select b.NAME, b.BLD_ID, (select SUMMA from SP_BIRD_HEADS_BELOW(b.BLD_ID))
      from BUILDINGS b
      where b.PARENT = :A_BLD_ID and b.BLD_ID <> :A_BLD_ID
      order by b.SEQUENCE_ID, b.NAME
      into :NAME, :BLD_ID, :SUMMA do
    suspend;
end^

/* The brigades under a site (BLD_ID) with the heads they keep. */
create procedure SP_REPORT_BIRD_FEED_REQ_BLD (A_BLD_ID integer)
returns (NAME varchar(50), BLD_ID integer, SUMMA integer)
as
begin
  for select b.NAME, b.BLD_ID, (select SUMMA from SP_BIRD_HEADS_BELOW(b.BLD_ID))
      from BUILDINGS b
      where b.PARENT = :A_BLD_ID and b.BLD_ID <> :A_BLD_ID
      order by b.SEQUENCE_ID, b.NAME
      into :NAME, :BLD_ID, :SUMMA do
    suspend;
end^

/* The shares of the raw materials in the recipe of the bird groups of a */
/* house and batch (A_RAW_ID null: every raw material), with the daily */
/* quantity in kilograms they eat of it. */
create procedure SP_REPORT_BIRD_FEEDREQ (A_BLD_ID integer, A_PARTY varchar(32), A_RAW_ID integer)
returns (STRNUM varchar(64), RAW_ID integer, RAW_PERCENT double precision, HEAD_COUNT integer,
  EAT_VALUE double precision, DAY_KG double precision)
as
begin
  for select coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))), rr.RAW_ID, sum(rr.RAW_PERCENT),
        b.HEAD_COUNT, b.EAT_VALUE, sum(rr.RAW_PERCENT) / 100 * b.HEAD_COUNT * 0.001 * b.EAT_VALUE
      from BIRD_GROUPS b
      join DOC_DCT d on d.DOC_ID = b.RCP_ID
      join RCPREP rr on rr.RCP_ID = b.RCP_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
      where b.BLD_ID = :A_BLD_ID and b.PARTY is not distinct from :A_PARTY
        and (:A_RAW_ID is null or rr.RAW_ID = :A_RAW_ID)
      group by b.BIRD_ID, d.STRNUM, d.DOC_NUM, rr.RAW_ID, b.HEAD_COUNT, b.EAT_VALUE
      into :STRNUM, :RAW_ID, :RAW_PERCENT, :HEAD_COUNT, :EAT_VALUE, :DAY_KG do
    suspend;
end^

/* The raw materials of the recipes the bird groups are fed, in the order of */
/* the raw dictionary, with what all groups eat of each per day (kg). */
create procedure SP_REPORT_BIRD_FEED_REQ_RAWS
returns (RAW_NAME varchar(128), RAW_ID integer, DAY_KG double precision)
as
begin
  for select min(coalesce(rdr.RAW_SHORT_NAME, rd.RAW_NAME)), rr.RAW_ID,
        sum(rr.RAW_PERCENT / 100 * b.HEAD_COUNT * 0.001 * b.EAT_VALUE)
      from BIRD_GROUPS b
      join RCPREP rr on rr.RCP_ID = b.RCP_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
      join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
      left join V_RAW_DICT_RAW rdr on rdr.RAW_ID = rr.RAW_ID
      group by rr.RAW_ID
      order by min(coalesce(rdr.RAW_SEQUENCE_ID, 0)), 1
      into :RAW_NAME, :RAW_ID, :DAY_KG do
    suspend;
end^

/* The recipes the bird groups are fed, with their products, the heads fed */
/* and what they eat of each per day (kg). */
create procedure SP_REPORT_BIRD_FEED_REQ_RCPS
returns (STRNUM varchar(64), RAW_NAME varchar(128), HEAD_COUNT integer, DAY_KG double precision)
as
begin
  for select coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))),
        min(coalesce(rdr.RAW_SHORT_NAME, rd.RAW_NAME)), sum(b.HEAD_COUNT), sum(b.HEAD_COUNT * 0.001 * b.EAT_VALUE)
      from BIRD_GROUPS b
      join DOC_DCT d on d.DOC_ID = b.RCP_ID
      left join V_RAW_DICT rd on rd.RAW_ID = b.RAW_ID
      left join V_RAW_DICT_RAW rdr on rdr.RAW_ID = b.RAW_ID
      group by d.DOC_ID, d.STRNUM, d.DOC_NUM
      order by 1
      into :STRNUM, :RAW_NAME, :HEAD_COUNT, :DAY_KG do
    suspend;
end^
set term ; ^

/* The demo farm: one site with two brigades and their houses, and the flocks of the demo feeds */
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (1, 'Птицефабрика', null, 0) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (2, 'Площадка 1', 1, 10) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (3, 'Бригада бройлеров', 2, 10) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (4, 'Птичник 1', 3, 10) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (5, 'Птичник 2', 3, 20) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (6, 'Бригада несушек', 2, 20) matching (BLD_ID);
update or insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (7, 'Птичник 3', 6, 10) matching (BLD_ID);
set generator BUILDINGS_GEN to 7;
update or insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (1, 4, 2101, 20000, 45, 'Б-1') matching (BIRD_ID);
update or insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (2, 5, 2102, 18000, 120, 'Б-2') matching (BIRD_ID);
update or insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (3, 7, 2104, 30000, 115, 'Н-1') matching (BIRD_ID);
set generator BIRD_GROUPS_GEN to 3;
/* The production-line tables: the recipes a line's control system takes from the program */
create table OUTBOUND_RCP (
  RCP_ID integer not null primary key,
  RCP_DATE timestamp,
  RCP_NUM varchar(16),
  PROD_ID varchar(64),
  PROD_NAME varchar(255),
  TOTAL_WEIGHT double precision
);
create table OUTBOUND_RCP_RAW (
  RCP_ID integer not null references OUTBOUND_RCP (RCP_ID) on delete cascade,
  RAW_ID integer,
  RAW_GUID char(36),
  RAW_PCT double precision,
  RAW_NAME varchar(255),
  OVER100 smallint
);
create index IX_OUTBOUND_RCP_RAW_RCP on OUTBOUND_RCP_RAW (RCP_ID);

/* The rights of every account on every object made so far (keep this block last in the file) */
set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^
/* v.1.0.4.1 : release 1.0.4 to 1.0.5, technology schemas of the mill's lines and their equipment models */
-- The technology of the mill: its production lines as schemas (one text a
-- schema, one schema active), how each recipe lies on a line, and the
-- dosing-unit and mixer models the lines are built of.
create generator TECH_SCHEMA_GEN;
create generator RCP_TECH_SCHEMA_GEN;
create generator LIB_TOOLS_DOZ_ALLOWED_RAW_GEN;

-- DATA: the schema text, Windows-1251 lines ended by CR LF, kept byte for
-- byte as the program wrote it (a binary blob, so that no character set
-- conversion touches it).
create table TECH_SCHEMA (
  TECH_SCHEMA_ID ID primary key,
  NAME varchar(32) not null,
  DATA blob sub_type 0,
  CDATE timestamp default current_timestamp,
  IS_ACTIVE smallint default 0 not null,
  constraint UQ_TECH_SCHEMA_NAME unique (NAME),
  constraint CHK_TECH_SCHEMA_ACTIVE check (IS_ACTIVE in (0, 1))
);
-- At most one active schema: the active row indexes 1, every other none.
create unique index UX_TECH_SCHEMA_ACTIVE on TECH_SCHEMA computed by (iif(IS_ACTIVE = 1, 1, null));

-- One row a recipe and schema: the bunker loading and the cycle parameters.
create table RCP_TECH_SCHEMA (
  RCP_TECH_SCHEMA_ID ID primary key,
  TECH_SCHEMA_ID ID references TECH_SCHEMA (TECH_SCHEMA_ID) on delete cascade,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DATA blob sub_type 0,
  TECH_PARAMS blob sub_type 0,
  constraint UQ_RCP_TECH_SCHEMA unique (RCP_ID, TECH_SCHEMA_ID)
);

create table LIB_TYPE_DOZATOR (
  DOZATOR_TYPE_ID ID primary key,
  PARENT INT_WNULL references LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID),
  SEQUENCE_ID INT_WNULL,
  DESCRIPTION varchar(64)
);
create table LIB_TYPE_MIXER (
  MIXER_TYPE_ID ID primary key,
  PARENT INT_WNULL references LIB_TYPE_MIXER (MIXER_TYPE_ID),
  SEQUENCE_ID INT_WNULL,
  DESCRIPTION varchar(64)
);
create table LIB_TOOLS_DOZATOR (
  DOZATOR_ID ID primary key,
  NAME varchar(32) not null,
  DOZ_MIN double precision default 0,
  DOZ_MAX double precision default 0,
  ERROR_PRODUCTIVITY double precision default 0,
  DOZATOR_TYPE_ID ID references LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID),
  constraint CHK_LIB_TOOLS_DOZATOR_LIMITS check (DOZ_MIN >= 0 and DOZ_MAX >= DOZ_MIN and ERROR_PRODUCTIVITY >= 0)
);
create table LIB_TOOLS_MIXER (
  MIXER_ID ID primary key,
  NAME varchar(16) not null,
  UNIFORMITY_MIXING double precision default 0,
  CAPACITY integer default 0,
  MIXER_TYPE_ID ID references LIB_TYPE_MIXER (MIXER_TYPE_ID),
  constraint CHK_LIB_TOOLS_MIXER_VALUES check (UNIFORMITY_MIXING between 0 and 1 and CAPACITY >= 0)
);
create table LIB_TOOLS_DOZATOR_ALLOWED_RAW (
  ROW_ID ID primary key,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  DOZATOR_ID ID references LIB_TOOLS_DOZATOR (DOZATOR_ID) on delete cascade
);

set term ^ ;
create trigger RCP_TECH_SCHEMA_BI for RCP_TECH_SCHEMA active before insert position 0 as
begin
  if (new.RCP_TECH_SCHEMA_ID is null) then
    new.RCP_TECH_SCHEMA_ID = gen_id(RCP_TECH_SCHEMA_GEN, 1);
end^
set term ; ^

-- The kinds of dosing units and mixers: their ids are the types of the
-- schema's elements.
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (1, null, 1, 'Виды дозаторов') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (2, 1, 1, 'Объемный дозатор непрерывного действия') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (3, 1, 2, 'Порционный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (4, 1, 3, 'Однокомпонентный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (5, 1, 4, 'Многокомпонентный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (6, 1, 5, 'Ленточный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (7, 1, 6, 'Стабилизаторы') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (8, 1, 7, 'Дозатор жидких компонентов') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (1, null, 1, 'Виды смесителей') matching (MIXER_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (2, 1, 1, 'Смеситель непрерывного действия') matching (MIXER_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (3, 1, 2, 'Смеситель периодического действия') matching (MIXER_TYPE_ID);

-- The models of the demo mill's line (kilograms, percent, fractions).
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (1, 'ДП-1', 0, 100, 3, 2) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (2, 'ДВМ-2000', 20, 2000, 0.5, 5) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (3, 'ДВК-200', 1, 200, 0.3, 4) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (4, 'ДЖ-100', 1, 100, 1, 8) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (5, 'ДВП-50', 0.05, 50, 0.2, 3) matching (DOZATOR_ID);
set generator LIB_TOOLS_DOZATOR_GEN to 5;
update or insert into LIB_TOOLS_MIXER (MIXER_ID, NAME, UNIFORMITY_MIXING, CAPACITY, MIXER_TYPE_ID) values (1, 'А9-ДСГ-01', 0.9, 100, 3) matching (MIXER_ID);
update or insert into LIB_TOOLS_MIXER (MIXER_ID, NAME, UNIFORMITY_MIXING, CAPACITY, MIXER_TYPE_ID) values (2, 'СГК-2000', 0.95, 2000, 3) matching (MIXER_ID);
set generator LIB_TOOLS_MIXER_GEN to 2;

/* v.1.0.5.1 : release 1.0.5 to 1.0.6, the archives' raw-consumption reports count in production mode what was produced in the period */
set term ^ ;
create or alter procedure SP_REPORT_RCP_QNT (ISSUE integer, SA integer, SDATE timestamp, EDATE timestamp)
returns (RCP_ID integer, PROD_ID integer, QNT double precision)
as
begin
  for select l.RCP_ID, l.PROD_ID, iif(:SA = 1, (select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
        where m.RCP_ID = l.RCP_ID and m.XDATE between :SDATE and :EDATE and m.QNT > 0), coalesce(l.QNT, 0))
    from TTBL_IDLIST t
    join RCPLIST l on l.RCP_ID = t.DID
    where t.ISSUE = :ISSUE
    into :RCP_ID, :PROD_ID, :QNT do
    if (QNT is not null) then
      suspend;
end^

create or alter procedure SP_REPORT_RCP_LINES (ISSUE integer, SINGLERAWOUTPUT integer, SA integer, SDATE timestamp,
  EDATE timestamp)
returns (RCP_ID integer, PROD_ID integer, RAW_ID integer, RAW_NAME varchar(255), EXTERNAL_ID varchar(64),
  PRICE double precision, QNT double precision, QNT_WLOST double precision, COST double precision)
as
begin
  for select l.RCP_ID, l.PROD_ID, r.RAW_ID,
      coalesce(iif(r.DOC_ID is not null, (select STRNUM from DOC_DCT where DOC_ID = r.DOC_ID), null), v.RAW_NAME),
      v.EXTERNAL_ID, coalesce(r.RAW_PRICE, 0),
      l.QNT * r.RAW_PERCENT / 100,
      l.QNT * r.RAW_PERCENT / 100 * coalesce(nullif(r.COEFF_LOST, 0), 1)
    from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l
    join RCPREP r on r.RCP_ID = l.RCP_ID
    left join V_RAW_DICT v on v.RAW_ID = r.RAW_ID
    where r.RAW_ID <> 100 and round(coalesce(r.RAW_PERCENT, 0), 6) <> 0
    into :RCP_ID, :PROD_ID, :RAW_ID, :RAW_NAME, :EXTERNAL_ID, :PRICE, :QNT, :QNT_WLOST do
  begin
    COST = QNT_WLOST * PRICE;
    if (SINGLERAWOUTPUT = 1) then
      PRICE = -1;
    suspend;
  end
end^

-- One row per raw material (and price), in the raw materials' order, then
-- the total row (IS_SUMMARY 1).
create or alter procedure SP_REPORT_OUT_RAW (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PRICE double precision, QNT double precision,
  QNT_WLOST double precision, COST double precision, EXTERNAL_ID varchar(64), IS_SUMMARY integer)
as
declare variable T_QNT double precision;
declare variable T_QNT_WLOST double precision;
declare variable T_COST double precision;
begin
  T_QNT = 0;
  T_QNT_WLOST = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), x.PRICE, sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST), max(x.EXTERNAL_ID)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID, x.PRICE
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID, x.PRICE
    into :RAW_ID, :RAW_NAME, :PRICE, :QNT, :QNT_WLOST, :COST, :EXTERNAL_ID do
  begin
    QNT = round(QNT, DIGITS);
    QNT_WLOST = round(QNT_WLOST, DIGITS);
    if (PRICE = -1) then
      PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    T_QNT = T_QNT + QNT;
    T_QNT_WLOST = T_QNT_WLOST + QNT_WLOST;
    T_COST = T_COST + round(COST, 2);
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  EXTERNAL_ID = null;
  PRICE = null;
  QNT = T_QNT;
  QNT_WLOST = T_QNT_WLOST;
  COST = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^

-- The cells of the cross reports: (raw, price key, column) with the raw's
-- quantity with losses and cost; the totals of a raw over the columns as
-- (raw, -10000, 0) and the grand total as (0, -10000, 0).
create or alter procedure SP_REPORT_RAW_BY_RCP (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, RCP_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.RCP_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    group by x.RAW_ID, x.PRICE, x.RCP_ID
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    RCP_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

create or alter procedure SP_REPORT_RAW_BY_PROD (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, PROD_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.PROD_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    group by x.RAW_ID, x.PRICE, x.PROD_ID
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    PROD_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

-- The normative calculation: per raw material its mean share over the
-- recipes (weighted by their tonnes), its norm in kilograms per tonne of
-- feed with losses, its price and the cost of a tonne of feed.
create or alter procedure SP_REPORT_NORM_CALC (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PCT double precision, NORM_KG double precision,
  PRICE double precision, COST_PER_T double precision, IS_SUMMARY integer)
as
declare variable TOTAL double precision;
declare variable T_PCT double precision;
declare variable T_COST double precision;
declare variable QNT double precision;
declare variable QNT_WLOST double precision;
declare variable COST double precision;
begin
  select sum(q.QNT) from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) q
    into :TOTAL;
  if (coalesce(TOTAL, 0) = 0) then
    exit;
  T_PCT = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, 1, :SA, :SDATE, :EDATE) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID
    into :RAW_ID, :RAW_NAME, :QNT, :QNT_WLOST, :COST do
  begin
    PCT = round(QNT / TOTAL * 100, DIGITS);
    NORM_KG = round(QNT_WLOST / TOTAL * 1000, DIGITS);
    PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    COST_PER_T = round(COST / TOTAL, 2);
    T_PCT = T_PCT + PCT;
    T_COST = T_COST + COST_PER_T;
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  PCT = T_PCT;
  NORM_KG = null;
  PRICE = null;
  COST_PER_T = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^
-- The plan's lines, for callers that know no production mode.
create or alter procedure SP_REPORT_LINES (ISSUE integer, SINGLERAWOUTPUT integer)
returns (RCP_ID integer, PROD_ID integer, RAW_ID integer, RAW_NAME varchar(255), EXTERNAL_ID varchar(64),
  PRICE double precision, QNT double precision, QNT_WLOST double precision, COST double precision)
as
begin
  for select RCP_ID, PROD_ID, RAW_ID, RAW_NAME, EXTERNAL_ID, PRICE, QNT, QNT_WLOST, COST
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, 0, null, null)
    into :RCP_ID, :PROD_ID, :RAW_ID, :RAW_NAME, :EXTERNAL_ID, :PRICE, :QNT, :QNT_WLOST, :COST do
    suspend;
end^
set term ; ^

set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^

/* v.1.0.6.1 : release 1.0.6 to 1.0.7 */
-- The broiler template has no cattle equation system.
update FEED_PRG_TEMPLATE set FPCM_ID = null where FPT_ID = 1 and FPCM_ID = 1;
-- The demo products name whom they are for, as the recipe print says "Для ...".
update PROD_DICT set PROD_DESTINATION = 'бройлеров в возрасте 1-10 дней' where RAW_ID = 2101 and PROD_DESTINATION = 'Комбикорм для бройлеров: старт (1-10 дней)';
update PROD_DICT set PROD_DESTINATION = 'бройлеров в возрасте 11-24 дней' where RAW_ID = 2102 and PROD_DESTINATION = 'Комбикорм для бройлеров: рост (11-24 дня)';
update PROD_DICT set PROD_DESTINATION = 'бройлеров в возрасте 25-42 дней' where RAW_ID = 2103 and PROD_DESTINATION = 'Комбикорм для бройлеров: финиш (25-42 дня)';
update PROD_DICT set PROD_DESTINATION = 'кур-несушек в пик яйцекладки' where RAW_ID = 2104 and PROD_DESTINATION = 'Комбикорм для кур-несушек: пик яйцекладки';
update PROD_DICT set PROD_DESTINATION = 'откорма свиней живой массой 30-60 кг' where RAW_ID = 2105 and PROD_DESTINATION = 'Комбикорм для откорма свиней: 30-60 кг';
update PROD_DICT set PROD_DESTINATION = 'откорма свиней живой массой 60-110 кг' where RAW_ID = 2106 and PROD_DESTINATION = 'Комбикорм для откорма свиней: 60-110 кг';
update PROD_DICT set PROD_DESTINATION = 'подсосных свиноматок' where RAW_ID = 2107 and PROD_DESTINATION = 'Комбикорм для подсосных свиноматок';
update PROD_DICT set PROD_DESTINATION = 'дойных коров' where RAW_ID = 2108 and PROD_DESTINATION = 'Комбикорм-концентрат для дойных коров';
update PROD_DICT set PROD_DESTINATION = 'дойной коровы 650 кг живой массы с удоем 30 кг молока в сутки' where RAW_ID = 2109 and PROD_DESTINATION = 'Рацион дойной коровы: 650 кг живой массы и 30 кг молока в сутки';
update PROD_DICT set PROD_DESTINATION = 'ввода в комбикорма для бройлеров в дозе 1 %' where RAW_ID = 2110 and PROD_DESTINATION = 'Премикс для бройлеров 1 %: аминокислоты и холин';
update PROD_DICT set PROD_DESTINATION = 'ввода в комбикорма для свиней в дозе 0,5 %' where RAW_ID = 2111 and PROD_DESTINATION = 'Премикс для свиней 0,5 %: лизин и треонин';


/* v.1.0.7.1 : release 1.0.7 to 1.0.8 */

-- The factorial norms of dairy cows give the demo cow the norms of the demo ration, dry cows have norms of their own without milk, and the stages of the dairy template set yields its feeds can meet.
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (1, 1, 11, '// Требования дойной коровы по факториальным нормам (нормы программы)' || ascii_char(10) || '// Потребление сухого вещества, кг/сут' || ascii_char(10) || 'tmp1 := Round((0.025 * ___1 + 0.175 * ___8) * 10) / 10' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__18'', tmp1 - 1, tmp1 + 1)' || ascii_char(59) || ascii_char(10) || '// ЧЭЛ: поддержание, молоко по жиру и белку, стельность, МДж/сут' || ascii_char(10) || 'tmp2 := 0.335 * Pow(___1, 0.75) + ___8 * (0.39 * ___12 + 0.23 * ___13 + 0.945)' || ascii_char(59) || ascii_char(10) || 'if ___10 > 220 then tmp2 := tmp2 + 13' || ascii_char(59) || ascii_char(10) || 'tmp2 := Round(tmp2)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__102'', tmp2, tmp2 + 12)' || ascii_char(59) || ascii_char(10) || '// Сырой протеин: поддержание по живой массе и белок молока, г/сут' || ascii_char(10) || 'tmp3 := Round((2.5 * ___1 + ___8 * (17.5 + ___13 * 10 / 0.71)) / 10) * 10' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__7'', tmp3, tmp3 + 400)' || ascii_char(59) || ascii_char(10) || '// Клетчатка, НДК, жир, крахмал и сахар по сухому веществу, г/сут с точностью до 100 г' || ascii_char(10) || 'SetMinMaxAndBalanced(''__10'', Round(1.58 * tmp1) * 100, Round(2 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__301'', Round(2.88 * tmp1) * 100, Round(3.81 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__9'', Round(0.42 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__9'', True)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__303'', Round(2.46 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__303'', True)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__304'', Round(0.74 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__304'', True)' || ascii_char(59) || ascii_char(10) || 'CallLS(''______m20001'')' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (2, 1, -20001, '// Минеральные вещества, г/сут' || ascii_char(10) || 'tmp1 := Round(0.04 * ___1 + 3.13 * ___8)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__49'', tmp1, 1.5 * tmp1)' || ascii_char(59) || ascii_char(10) || 'tmp2 := Round(0.028 * ___1 + 2.06 * ___8)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__50'', tmp2, tmp2 + 30)' || ascii_char(59) || ascii_char(10) || 'tmp3 := Round(0.015 * ___1 + 0.84 * ___8)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__55'', tmp3, tmp3 + 25)' || ascii_char(59) || ascii_char(10) || 'SetMin(''__305'', Round(9.3 * (0.025 * ___1 + 0.175 * ___8)))' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__305'', True)' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (3, 1, -10001, '// Молоко, которое позволяют энергия и протеин рациона, кг/сут' || ascii_char(10) || 'MilkFromNEL := SafeDivide(Qlt_NEL - 0.335 * Pow(___1, 0.75), 0.39 * ___12 + 0.23 * ___13 + 0.945)' || ascii_char(59) || ascii_char(10) || 'MilkFromPP := SafeDivide(GetValue(''__7'') * 10 - 2.5 * ___1, 17.5 + ___13 * 10 / 0.71)' || ascii_char(59)) matching (RCQ_ID);
update or insert into RACION_SCRIPT_QLT (RCQ_ID, RSES_ID, BST_ID, SCRIPT) values (5, 1, 13, '// Требования сухостойной коровы: молока нет, поддержание и стельность по фазе сухостоя' || ascii_char(10) || '// Потребление сухого вещества, кг/сут' || ascii_char(10) || 'tmp1 := Round(0.019 * ___1 * 10) / 10' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__18'', tmp1 - 1.5, tmp1 + 1.5)' || ascii_char(59) || ascii_char(10) || '// ЧЭЛ: поддержание и плод, во второй фазе больше, МДж/сут' || ascii_char(10) || 'tmp2 := 0.293 * Pow(___1, 0.75) + 13' || ascii_char(59) || ascii_char(10) || 'if ___20 > 1 then tmp2 := tmp2 + 5' || ascii_char(59) || ascii_char(10) || 'tmp2 := Round(tmp2)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__102'', tmp2, tmp2 + 20)' || ascii_char(59) || ascii_char(10) || '// Сырой протеин по фазе сухостоя, г/сут' || ascii_char(10) || 'tmp3 := (___1 - 680) / 2.5 + 1135' || ascii_char(59) || ascii_char(10) || 'if ___20 > 1 then tmp3 := (___1 - 710) / 2.5 + 1230' || ascii_char(59) || ascii_char(10) || 'tmp3 := Round(tmp3 / 10) * 10' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__7'', tmp3, tmp3 + 500)' || ascii_char(59) || ascii_char(10) || '// Клетчатка, НДК, жир, крахмал и сахар по сухому веществу, г/сут с точностью до 100 г' || ascii_char(10) || 'SetMinMaxAndBalanced(''__10'', Round(1.8 * tmp1) * 100, Round(2.6 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__301'', Round(3.2 * tmp1) * 100, Round(4.8 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__9'', Round(0.4 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__9'', True)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__303'', Round(2 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__303'', True)' || ascii_char(59) || ascii_char(10) || 'SetMax(''__304'', Round(0.6 * tmp1) * 100)' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__304'', True)' || ascii_char(59) || ascii_char(10) || '// Минеральные вещества без молока, г/сут' || ascii_char(10) || 'tmp4 := Round(0.06 * ___1)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__49'', tmp4, tmp4 + 40)' || ascii_char(59) || ascii_char(10) || 'tmp4 := Round(0.04 * ___1)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__50'', tmp4, tmp4 + 20)' || ascii_char(59) || ascii_char(10) || 'tmp4 := Round(0.02 * ___1)' || ascii_char(59) || ascii_char(10) || 'SetMinMaxAndBalanced(''__55'', tmp4, tmp4 + 25)' || ascii_char(59) || ascii_char(10) || 'SetMin(''__305'', Round(9.3 * tmp1))' || ascii_char(59) || ascii_char(10) || 'SetBalanced(''__305'', True)' || ascii_char(59)) matching (RCQ_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (4, 8, 32) matching (FPTI_ID, RACION_PARAM_ID);
update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) values (7, 8, 0) matching (FPTI_ID, RACION_PARAM_ID);
-- A ration writes its nutrients per head and day: grams, the dry matter in kilograms, energy in megajoules.
update QLT_DICT set RACION_MEASURE_ID = 14 where QLT_ID in (18) and RACION_MEASURE_ID = 4;
update QLT_DICT set RACION_MEASURE_ID = 15 where QLT_ID in (7, 9, 15, 303, 304, 10, 301, 302, 49, 50, 48, 55, 57, 305, 53, 56, 58, 20, 22, 23, 31, 24, 25, 19, 26, 27, 28, 29, 30, 32, 33, 35, 37, 105, 106, 107, 108, 109, 232, 234, 306, 21) and RACION_MEASURE_ID = 4;
update QLT_DICT set RACION_MEASURE_ID = 21 where QLT_ID in (4, 307, 3, 102, 51, 5, 66, 42, 41) and RACION_MEASURE_ID = 3;
-- The norm set of dairy rations lets each forage be left out: five forages of at least 8 kg each were more dry matter than a cow eats.
update RAW_INPUT_NORM_VALUES set RAW_MIN = 0, RAW_MAX = 30, OPTIMAL_MIN = 2, OPTIMAL_MAX = 25 where RAW_INPUT_NORM_ID = 3 and RAW_GROUP_ID = 2009 and RAW_MIN = 8 and RAW_MAX = 45;
-- And its trace elements and vitamins per head and day: milligrams and thousands of IU.
update QLT_DICT set RACION_MEASURE_ID = 18 where QLT_ID in (71, 72, 73, 74, 75, 76, 77, 78, 79, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94, 95, 96) and RACION_MEASURE_ID = 6;
update QLT_DICT set RACION_MEASURE_ID = 19 where QLT_ID in (82, 83) and RACION_MEASURE_ID = 5;

-- The laboratory methods, the raw nutrient variation and the selections of the equipment models and raw trees.
create generator LIB_METHODS_GEN;

-- One method a nutrient: repeatability and reproducibility K1 + K2 * X,
-- the regression KCER + UKCER * X.
create table LIB_METHODS (
  METHOD_ID ID primary key,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  NORM_DOC varchar(24),
  METHOD_NAME varchar(128),
  CONVERGENCE_K1 double precision,
  CONVERGENCE_K2 double precision,
  REPRODUCIBILITY_K1 double precision,
  REPRODUCIBILITY_K2 double precision,
  KCER double precision,
  UKCER double precision,
  constraint UQ_LIB_METHODS_QLT unique (QLT_ID)
);

-- The spread of a nutrient between deliveries of the raws of a group.
create table RAW_QLT_VARIATIONS (
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  AVG_VALUE double precision,
  VN_MIN double precision,
  VN_MAX double precision,
  AVG_QUADRATIC double precision,
  constraint PK_RAW_QLT_VARIATIONS primary key (RAW_GROUP_ID, QLT_ID),
  constraint CHK_RAW_QLT_VARIATIONS_RANGE check (VN_MIN is null or VN_MAX is null or VN_MIN <= VN_MAX),
  constraint CHK_RAW_QLT_VARIATIONS_DEV check (AVG_QUADRATIC is null or AVG_QUADRATIC >= 0)
);

-- A raw group is allowed once per dosing-unit model.
alter table LIB_TOOLS_DOZATOR_ALLOWED_RAW add constraint UQ_LIB_TOOLS_DOZ_ALLOWED_RAW unique (RAW_GROUP_ID, DOZATOR_ID);

set term ^ ;
create trigger LIB_TOOLS_DOZ_ALLOWED_RAW_BI for LIB_TOOLS_DOZATOR_ALLOWED_RAW active before insert position 0 as
begin
  if (new.ROW_ID is null) then
    new.ROW_ID = gen_id(LIB_TOOLS_DOZ_ALLOWED_RAW_GEN, 1);
end^

-- The dosing-unit models of one kind (not of its sub-kinds), by name. The
-- last six columns are kept for older layouts and stay empty.
create procedure SP_TECH_SCHEMA_SEL_DOZATOR_TYPE (DGROUP_ID integer)
returns (DOZATOR_ID integer, NAME varchar(32), DOZ_MIN double precision, DOZ_MAX double precision,
  ERROR_PRODUCTIVITY double precision, DOZATOR_TYPE_ID integer, DOSED_COMPNTS varchar(48),
  QUANTITY_FEEDERS double precision, CLASS_ACCURACY double precision, DISORDER_WEIGHT double precision,
  DISORDER_DIAL double precision, ERROR_WEIGHT double precision)
as
begin
  for select DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID from LIB_TOOLS_DOZATOR
    where DOZATOR_TYPE_ID = :DGROUP_ID order by NAME, DOZATOR_ID
    into :DOZATOR_ID, :NAME, :DOZ_MIN, :DOZ_MAX, :ERROR_PRODUCTIVITY, :DOZATOR_TYPE_ID do
    suspend;
end^

-- The mixer models of one kind, by name.
create procedure SP_TECH_SCHEMA_SEL_MIXER_TYPE (DGROUP_ID integer)
returns (MIXER_ID integer, NAME varchar(16), CAPACITY integer, UNIFORMITY_MIXING double precision, MIXER_TYPE_ID integer)
as
begin
  for select MIXER_ID, NAME, CAPACITY, UNIFORMITY_MIXING, MIXER_TYPE_ID from LIB_TOOLS_MIXER
    where MIXER_TYPE_ID = :DGROUP_ID order by NAME, MIXER_ID
    into :MIXER_ID, :NAME, :CAPACITY, :UNIFORMITY_MIXING, :MIXER_TYPE_ID do
    suspend;
end^

-- The raw groups a dosing-unit model may dose: each allowed group with all
-- its subgroups, once each, so that a raw's own group can be compared with
-- them directly.
create procedure SP_SEL_RAW_FOR_DOZATOR (DOZATOR_ID integer)
returns (RAW_GROUP_ID integer)
as
begin
  for select distinct g.RAW_GROUP_ID from LIB_TOOLS_DOZATOR_ALLOWED_RAW a, SP_SEL_RAW_GROUPS(a.RAW_GROUP_ID, 0) g
    where a.DOZATOR_ID = :DOZATOR_ID
    into :RAW_GROUP_ID do
    suspend;
end^

-- The variation rows of a group: every nutrient stored for it or given a
-- value in one of the group's own raws, with the stored figures (empty
-- where none is stored), in the nutrients' order.
create procedure SP_RAW_QLT_VARIATION_GET_VALUES (DGROUP_ID integer)
returns (QLT_NAME varchar(150), SEQUENCE_ID integer, RAW_GROUP_ID integer, QLT_ID integer, AVG_VALUE double precision,
  VN_MIN double precision, VN_MAX double precision, AVG_QUADRATIC double precision)
as
begin
  RAW_GROUP_ID = :DGROUP_ID;
  for select q.QLT_NAME, q.SEQUENCE_ID, q.QLT_ID, v.AVG_VALUE, v.VN_MIN, v.VN_MAX, v.AVG_QUADRATIC
    from V_QLT_DICT q
    left join RAW_QLT_VARIATIONS v on v.RAW_GROUP_ID = :DGROUP_ID and v.QLT_ID = q.QLT_ID
    where v.QLT_ID is not null
      or exists (select 1 from RAW_DICT_RAW r join RAW_QLT rq on rq.RAW_ID = r.RAW_ID
                 where r.RAW_GROUP_ID = :DGROUP_ID and rq.QLT_ID = q.QLT_ID and rq.QLT_VAL is not null)
    order by q.SEQUENCE_ID, q.QLT_ID
    into :QLT_NAME, :SEQUENCE_ID, :QLT_ID, :AVG_VALUE, :VN_MIN, :VN_MAX, :AVG_QUADRATIC do
    suspend;
end^

-- The raw groups from ROOT_ID down (IS_RAW 0) and, under each group, its
-- raws (IS_RAW 1, RAW_GROUP_ID the raw's id, PARENT its group).
create procedure SP_SEL_RAW_GROUPS_AND_RAW (ROOT_ID integer)
returns (RAW_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, RAW_GROUP_NAME varchar(100), IS_RAW smallint)
as
declare variable GROUP_ID integer;
begin
  for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from SP_SEL_RAW_GROUPS(:ROOT_ID, 0)
    into :GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
  begin
    RAW_GROUP_ID = GROUP_ID;
    IS_RAW = 0;
    suspend;
    for select r.RAW_ID, r.RAW_SEQUENCE_ID, cast(coalesce(r.RAW_SHORT_NAME, d.RAW_NAME) as varchar(100))
      from V_RAW_DICT_RAW r join V_RAW_DICT d on d.RAW_ID = r.RAW_ID
      where r.RAW_GROUP_ID = :GROUP_ID
      order by r.RAW_SEQUENCE_ID, r.RAW_ID
      into :RAW_GROUP_ID, :SEQUENCE_ID, :RAW_GROUP_NAME do
    begin
      PARENT = GROUP_ID;
      IS_RAW = 1;
      suspend;
    end
  end
end^
set term ; ^

-- The methods of the nutrients the demo feeds are balanced on (GOST
-- methods, repeatability and reproducibility in the nutrient's unit).
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (1, 18, 'ГОСТ 31640-2012', 'Высушивание при 103 °C', 0.2, 0, 0.4, 0, 0.1, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (2, 17, 'ГОСТ 13496.3-92', 'Высушивание при 130 °C', 0.2, 0, 0.4, 0, 0.1, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (3, 7, 'ГОСТ 13496.4-2019', 'Кьельдаль: азот, пересчет на белок', 0.1, 0.02, 0.2, 0.03, 0.1, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (4, 9, 'ГОСТ 13496.15-2016', 'Экстракция по Сокслету', 0.1, 0.03, 0.2, 0.06, 0.05, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (5, 15, 'ГОСТ 26226-95', 'Озоление при 550 °C', 0.1, 0.02, 0.2, 0.04, 0.05, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (6, 303, 'ГОСТ 26176-2019', 'Поляриметрия (по Эверсу)', 0.5, 0.02, 1, 0.04, 0.3, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (7, 304, 'ГОСТ 26176-2019', 'Восстанавливающие сахара', 0.2, 0.05, 0.4, 0.1, 0.1, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (8, 123, 'ГОСТ Р 51038-97', 'Расчет по составу (птица)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (9, 4, 'ГОСТ Р 51038-97', 'Расчет по составу (свиньи)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (10, 307, 'ГОСТ Р 51038-97', 'Расчет чистой энергии (свиньи)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (11, 102, 'ГОСТ Р 51038-97', 'Расчет чистой энергии лактации', 0.1, 0.01, 0.2, 0.02, 0.05, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (12, 10, 'ГОСТ 31675-2012', 'Фильтрование (по Геннебергу)', 0.2, 0.03, 0.4, 0.06, 0.1, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (13, 301, 'ГОСТ 32040-2012', 'Нейтрально-детергентная клетчатка', 0.5, 0.03, 1, 0.06, 0.2, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (14, 302, 'ГОСТ 32040-2012', 'Кислотно-детергентная клетчатка', 0.5, 0.03, 1, 0.06, 0.2, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (15, 49, 'ГОСТ 26570-95', 'Комплексонометрия', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (16, 50, 'ГОСТ 26657-97', 'Фотометрия (ванадомолибдат)', 0.02, 0.03, 0.04, 0.06, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (17, 48, 'ГОСТ 26657-97', 'Расчет по общему фосфору', 0.02, 0.03, 0.04, 0.06, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (18, 55, 'ГОСТ 30503-97', 'Пламенная фотометрия', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (19, 57, 'ГОСТ 13496.1-2019', 'Аргентометрия (по Мору)', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (20, 305, 'ГОСТ 30503-97', 'Пламенная фотометрия', 0.02, 0.05, 0.04, 0.1, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (21, 88, 'ГОСТ 32042-2012', 'Фотометрия (рейнекат)', 20, 0.05, 40, 0.1, 10, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (22, 20, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (23, 22, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (24, 23, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (25, 31, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (26, 24, 'ГОСТ 32201-2013', 'Щелочной гидролиз, ВЭЖХ', 0.005, 0.06, 0.01, 0.12, 0.002, 0.03) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (27, 25, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (28, 232, 'ГОСТ 32195-2013', 'Расчет по коэффициентам доступности', 0.02, 0.05, 0.04, 0.1, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (29, 234, 'ГОСТ 32195-2013', 'Расчет по коэффициентам доступности', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (30, 306, 'ГОСТ 32150-2013', 'Газовая хроматография', 0.05, 0.05, 0.1, 0.1, 0.02, 0.02) matching (QLT_ID);
set generator LIB_METHODS_GEN to 30;

-- The spread of every nutrient of the demo raws within their groups: the
-- mean of the group's raws, a standard deviation of 3 % of it for the
-- proximate values and energies, 8 % for minerals, amino acids and the
-- rest, and two deviations either side as the observed range.
insert into RAW_QLT_VARIATIONS (RAW_GROUP_ID, QLT_ID, AVG_VALUE, VN_MIN, VN_MAX, AVG_QUADRATIC)
  select v.RAW_GROUP_ID, v.QLT_ID, round(v.AVG_VALUE, 6),
    round(maxvalue(v.AVG_VALUE - 2 * v.AVG_VALUE * v.CV, 0), 6), round(v.AVG_VALUE + 2 * v.AVG_VALUE * v.CV, 6),
    round(v.AVG_VALUE * v.CV, 6)
  from (select r.RAW_GROUP_ID, q.QLT_ID, cast(avg(q.QLT_VAL) as double precision) AVG_VALUE,
          iif(q.QLT_ID in (18, 17, 7, 9, 15, 303, 304, 123, 4, 307, 102, 10, 301, 302), 0.03, 0.08) CV
        from RAW_DICT_RAW r join RAW_QLT q on q.RAW_ID = r.RAW_ID
        where r.RAW_GROUP_ID is not null and q.QLT_VAL > 0
          and not exists (select 1 from RAW_QLT_VARIATIONS x where x.RAW_GROUP_ID = r.RAW_GROUP_ID and x.QLT_ID = q.QLT_ID)
        group by r.RAW_GROUP_ID, q.QLT_ID) v;

set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^

-- The quality laboratory: batch analyses, certificate attributes, safety-control templates.
create generator RCP_ANALYSES_GEN;
create generator SAFETY_TEMPLATE_TYPE_GEN;
create generator SAFETY_TEMPLATE_GEN;

create table safety_template_type (
  stt_id ID primary key,
  stt_name varchar(32) not null
);

create table safety_template (
  st_id ID primary key,
  stt_id ID references safety_template_type (stt_id) on delete cascade,
  st_name varchar(48),
  st_num varchar(32),
  st_date date
);
create index IX_SAFETY_TEMPLATE_STT on safety_template (stt_id);

-- A recipe removed takes its analyses and their rows with it, a template
-- in use by an analysis cannot be removed.
create table RCP_ANALYSES (
  PKGEN_ID ID primary key,
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  ANALYZE_ID INT_WNULL,
  CLIENT_ID INT_WNULL,
  MAKE_DATE timestamp,
  MEDIA_NUMS varchar(64),
  WCYCLE INT_WNULL,
  DIRECTION_NUM INT_WNULL,
  VYBOI_DATE timestamp,
  PRODTYPE_ID INT_WNULL,
  QNT double precision,
  MMP double precision,
  TN_VED_TS varchar(14),
  PART_NO varchar(24),
  STT_ID INT_WNULL references safety_template_type (stt_id),
  TECH_CARD_NO varchar(32),
  LABEL_COLOR varchar(32),
  MANAGER INT_WNULL,
  PROH_1MM double precision,
  PROH_2MM double precision,
  SHOD_1_2MM double precision,
  SHOD_2MM double precision,
  SHOD_3MM double precision,
  SHOD_4MM double precision,
  SHOD_5MM double precision,
  ENTIRE_GRAINS double precision,
  GRAN_DIAMETER double precision,
  GRAN_LENGTH double precision,
  GRAN_CRASH double precision,
  SILOS_NUM INT_WNULL,
  PACK_UNIT_WEIGHT double precision,
  constraint CHK_RCP_ANALYSES_WEIGHTS check ((QNT is null or QNT >= 0) and (PACK_UNIT_WEIGHT is null or PACK_UNIT_WEIGHT >= 0))
);
create index IX_RCP_ANALYSES_RCP on RCP_ANALYSES (RCP_ID, MAKE_DATE);

create table RCP_ANALYSES_QLT (
  PKGEN_ID ID references RCP_ANALYSES (PKGEN_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  QLT_MIN double precision,
  QLT_MAX double precision,
  IS_SUPPLEMENTARY smallint default 0 not null,
  constraint PK_RCP_ANALYSES_QLT primary key (PKGEN_ID, QLT_ID),
  constraint CHK_RCP_ANALYSES_QLT_SUPP check (IS_SUPPLEMENTARY in (0, 1))
);

create table rcp_qlt_cert_info (
  rcp_id ID primary key references RCPLIST (RCP_ID) on delete cascade,
  filler_id INT_WNULL,
  storage_time varchar(64),
  usability_period varchar(64),
  okp varchar(32),
  qlt_cert_comment varchar(1000)
);

set term ^ ;
-- The demo laboratory's year: two analyses a month of every archive recipe
-- of the demo broiler starter, the dairy compound feed and the dairy
-- ration (not those of a feed programme), each printable nutrient measured
-- around its calculated value (a deviation of -3 % .. +3 %), every fifth
-- batch 12 % above it, outside the limits.
create procedure SP_MAKE_DEMO_RCP_ANALYSES
as
declare variable RCP integer;
declare variable PT integer;
declare variable N integer;
declare variable K integer;
declare variable AID integer;
declare variable F double precision;
begin
  for select r.RCP_ID, coalesce(nullif(r.PRODTYPE_ID, 0), 4) from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID
      where r.PROD_ID in (select p.RAW_ID from PROD_DICT p join RAW_DICT w on w.RAW_ID = p.RAW_ID
                          where w.EXTERNAL_ID in ('BR_START', 'DAIRY_CONC', 'DAIRY_RATION'))
        and not exists (select 1 from FEED_PRG_RCP f where f.RCP_ID = r.RCP_ID)
        and not exists (select 1 from RCP_ANALYSES a where a.RCP_ID = r.RCP_ID)
      order by r.RCP_ID into :RCP, :PT do
  begin
    N = 0;
    while (N < 24) do
    begin
      AID = gen_id(RCP_ANALYSES_GEN, 1);
      K = coalesce((select max(ANALYZE_ID) from RCP_ANALYSES), 0) + 1;
      insert into RCP_ANALYSES (PKGEN_ID, RCP_ID, ANALYZE_ID, CLIENT_ID, MAKE_DATE, WCYCLE, PRODTYPE_ID, QNT,
                                PART_NO, PACK_UNIT_WEIGHT, PROH_1MM, SHOD_3MM, GRAN_DIAMETER)
        values (:AID, :RCP, :K, 1, dateadd(:N * 15 day to date '2025-01-06'), mod(:N, 3) + 1, :PT,
                20000 + mod(:N * 7, 5) * 1000, 'Д-' || :K, 40, 62.5 + mod(:N, 4), 1.5 + mod(:N, 3) * 0.2, 4.5);
      F = iif(mod(:N, 5) = 4, 1.12, 1 + (mod(:N * 37, 13) - 6) * 0.005);
      insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY)
        select :AID, c.QLT_ID, c.QLT_IN_CALC * :F, c.QLT_MIN, c.QLT_MAX, 0 from RCPCORRQ c
          where c.RCP_ID = :RCP and c.QLT_ID_2 is null and c.PRINTABLE = 1 and coalesce(c.QLT_IN_CALC, 0) <> 0;
      N = N + 1;
    end
  end
end^
set term ; ^

set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0
      and RDB$RELATION_NAME in ('RCP_ANALYSES', 'RCP_ANALYSES_QLT', 'RCP_QLT_CERT_INFO', 'SAFETY_TEMPLATE_TYPE', 'SAFETY_TEMPLATE') into :N do
    execute statement 'grant all on "' || N || '" to public';
  execute statement 'grant execute on procedure SP_MAKE_DEMO_RCP_ANALYSES to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$GENERATOR_NAME in
      ('RCP_ANALYSES_GEN', 'SAFETY_TEMPLATE_TYPE_GEN', 'SAFETY_TEMPLATE_GEN') into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^


/* v.1.0.8.1 : release 1.0.8 to 1.0.9 */
-- The laboratories' analysis reports: the laboratories, the mapping of their names, the imported analyses.
create generator LAB_ANALYSE_GEN;

create table LABORATORY (
  LAB_ID ID primary key,
  LAB_NAME varchar(64),
  SIGNATURE varchar(256)
);

create table LAB_QLT (
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  EXTERNAL_QLT_ID varchar(64) not null,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  QOT_ID smallint default 1 not null,
  constraint PK_LAB_QLT primary key (LAB_ID, EXTERNAL_QLT_ID),
  constraint CHK_LAB_QLT_QOT check (QOT_ID in (1, 2))
);

create table LAB_MEASURE (
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  EXTERNAL_MEASURE_ID varchar(64) not null,
  MEASURE_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  constraint PK_LAB_MEASURE primary key (LAB_ID, EXTERNAL_MEASURE_ID)
);

create table LAB_ANALYSE (
  LA_ID ID primary key,
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  ANALYSE_ID varchar(128) not null,
  ANALYSE_DATE timestamp,
  HOT_RAW_ID INT_WNULL references HOT_RAW_LIST (HOT_RAW_ID) on delete set null,
  SRC_DATA blob sub_type binary,
  SRC_PRINTABLE blob sub_type binary,
  constraint UQ_LAB_ANALYSE unique (LAB_ID, ANALYSE_ID)
);

set term ^ ;
create trigger LAB_ANALYSE_BI for LAB_ANALYSE active before insert position 0 as
begin
  if (new.LA_ID is null) then
    new.LA_ID = gen_id(LAB_ANALYSE_GEN, 1);
end^
set term ; ^

create table LAB_ANALYSE_VALUES (
  LAB_ID ID,
  ANALYSE_ID varchar(128) not null,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEA_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  VAL double precision,
  constraint PK_LAB_ANALYSE_VALUES primary key (LAB_ID, ANALYSE_ID, QLT_ID),
  constraint FK_LAB_ANALYSE_VALUES foreign key (LAB_ID, ANALYSE_ID) references LAB_ANALYSE (LAB_ID, ANALYSE_ID)
    on delete cascade
);

update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (50, 'Eurofins Agro', 'AgriculturalSample') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (51, 'Fendrill', 'Date_Printed') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (52, 'CVAS', 'datecompleted') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (53, 'YARVET', 'datesampled') matching (LAB_ID);

set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0
      and RDB$RELATION_NAME in ('LABORATORY', 'LAB_QLT', 'LAB_MEASURE', 'LAB_ANALYSE', 'LAB_ANALYSE_VALUES') into :N do
    execute statement 'grant all on "' || N || '" to public';
  execute statement 'grant usage on generator LAB_ANALYSE_GEN to public';
end^
set term ; ^

-- The operation sheet's manager of a premix batch is an employee, and one removed leaves the batch without one.
update RCP_ANALYSES a set a.MANAGER = null where a.MANAGER is not null and not exists (select 1 from EMP_DCT e where e.EMP_ID = a.MANAGER);
alter table RCP_ANALYSES add constraint FK_RCP_ANALYSES_MANAGER foreign key (MANAGER) references EMP_DCT (EMP_ID) on delete set null;


/* v.1.0.9.1 : release 1.0.9 to 1.0.10 */

-- The source of variation chosen per recipe component and nutrient.
-- 1 table data, 2 supplier data, 3 own analyses, 4 the method's regression.
create table RCP_QLT_DISPERSION (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  SITUATION smallint not null,
  constraint PK_RCP_QLT_DISPERSION primary key (RCP_ID, RAW_ID, QLT_ID),
  constraint CHK_RCP_QLT_DISP_SITUATION check (SITUATION between 1 and 4)
);

set term ^ ;
-- Stores the source of a component's nutrient (a second choice replaces the first).
create procedure SP_UPD_RCP_QLT_DISPERSION (SITUATION smallint, RCP_ID integer, RAW_ID integer, QLT_ID integer)
as
begin
  update or insert into RCP_QLT_DISPERSION (RCP_ID, RAW_ID, QLT_ID, SITUATION)
    values (:RCP_ID, :RAW_ID, :QLT_ID, :SITUATION) matching (RCP_ID, RAW_ID, QLT_ID);
end^

-- The recipe's nutrients (not its ratios) with the source chosen for the
-- component, table data where none is chosen, in the nutrients' order.
create procedure SP_SEL_RCP_QLT_DISPERSION (RCP_ID integer, RAW_ID integer)
returns (QLT_ID integer, QLT_NAME varchar(150), SITUATION smallint)
as
begin
  for select q.QLT_ID, q.QLT_NAME, coalesce(d.SITUATION, 1)
    from RCPCORRQ c
    join V_QLT_DICT q on q.QLT_ID = c.QLT_ID
    left join RCP_QLT_DISPERSION d on d.RCP_ID = :RCP_ID and d.RAW_ID = :RAW_ID and d.QLT_ID = c.QLT_ID
    where c.RCP_ID = :RCP_ID and c.QLT_ID_2 is null
    order by q.SEQUENCE_ID, q.QLT_ID
    into :QLT_ID, :QLT_NAME, :SITUATION do
    suspend;
end^
set term ; ^
grant all on RCP_QLT_DISPERSION to public;
grant execute on procedure SP_UPD_RCP_QLT_DISPERSION to public;
grant execute on procedure SP_SEL_RCP_QLT_DISPERSION to public;
set term ^ ;
-- The control chart reads its analyses and the one behind a point through two procedures.
-- The control chart's analyses of one nutrient: every batch analysed for a
-- recipe of the animal kind made from the first day to the last (both
-- whole), oldest first, with the value the laboratory found and the value
-- the recipe calculated.
create or alter procedure SP_SCHUHART_GET_QLT_VALUES (BST_ID integer, QLT_ID integer, DATE_N timestamp, DATE_K timestamp)
returns (PKGEN_ID integer, RCP_ID integer, MAKE_DATE timestamp, QLT_VAL double precision, QLT_IN_CALC double precision)
as
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
begin
  DAY_N = cast(cast(DATE_N as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(DATE_K as date) as timestamp));
  for select a.PKGEN_ID, a.RCP_ID, a.MAKE_DATE, q.QLT_VAL,
        (select first 1 c.QLT_IN_CALC from RCPCORRQ c
          where c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID and c.QLT_ID_2 is null order by c.PKGEN_ID)
      from RCP_ANALYSES a
      join RCPLIST r on r.RCP_ID = a.RCP_ID
      join RCP_ANALYSES_QLT q on q.PKGEN_ID = a.PKGEN_ID and q.QLT_ID = :QLT_ID
      where r.BST_ID = :BST_ID and a.MAKE_DATE >= :DAY_N and a.MAKE_DATE < :DAY_AFTER_K
      order by a.MAKE_DATE, a.PKGEN_ID
      into :PKGEN_ID, :RCP_ID, :MAKE_DATE, :QLT_VAL, :QLT_IN_CALC do
    suspend;
end^

-- One analysis of the chart: the day it was made, the recipe's code (the
-- product's code when the recipe has none) and its product's name. The
-- analysis is the one of ANALYSIS_ID when given, else the first of the
-- recipe with the two values. No row when none matches (-1 for all three
-- finds none).
create or alter procedure SP_SCHUHART_GET_RCP_FOR_ANALYS (RCP_ID integer, QLT_VAL double precision,
  QLT_IN_CALC double precision, ANALYSIS_ID integer = null)
returns (CDATE timestamp, STRNUM varchar(64), RCP_NAME varchar(128))
as
begin
  for select first 1 a.MAKE_DATE, coalesce(nullif(d.STRNUM, ''), p.KPROD), left(w.RAW_NAME, 128)
      from RCP_ANALYSES a
      join RCP_ANALYSES_QLT q on q.PKGEN_ID = a.PKGEN_ID and q.QLT_VAL = :QLT_VAL
      join RCPLIST r on r.RCP_ID = a.RCP_ID
      left join DOC_DCT d on d.DOC_ID = a.RCP_ID
      left join PROD_DICT p on p.RAW_ID = r.PROD_ID
      left join V_RAW_DICT w on w.RAW_ID = r.PROD_ID
      where a.RCP_ID = :RCP_ID and (:ANALYSIS_ID is null or a.PKGEN_ID = :ANALYSIS_ID)
        and exists (select 1 from RCPCORRQ c where c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID
                    and c.QLT_ID_2 is null and c.QLT_IN_CALC = :QLT_IN_CALC)
      order by a.MAKE_DATE, a.PKGEN_ID
      into :CDATE, :STRNUM, :RCP_NAME do
    suspend;
end^
set term ; ^
grant execute on procedure SP_SCHUHART_GET_QLT_VALUES to public;
grant execute on procedure SP_SCHUHART_GET_RCP_FOR_ANALYS to public;
